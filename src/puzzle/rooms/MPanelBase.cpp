/*
 * Opens a chapter room: it records the visit, starts the chats that are due, arranges for the
 * room's name to show, and fires the room's trigger last. Doors lead through OpenPanel to
 * PanelMgr, while NextChapter hands over to the mission being played.
 */
#include "puzzle/rooms/MPanelBase.h"

#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "shell/SoundManager.h"
#include "story/dialogue/Window_Chat.h"
#include "story/hud/Window_Main.h"
#include "ui/UIRoot.h"
#include "ui/windows/WindowManager.h"

namespace lk {

void MPanelBase::Describe(Class<MPanelBase>& c)
{
    c.Field("isExitSave", &MPanelBase::isExitSave);
    c.Field("m_OpenPanelChat", &MPanelBase::m_OpenPanelChat);
    c.Field("m_OpenPanelTrigger", &MPanelBase::m_OpenPanelTrigger);
    c.Field("m_IsShowPanelName", &MPanelBase::m_IsShowPanelName);
    // A second tap on a door comes before the curtain does.
    const auto goThroughDoor = [](MPanelBase& room, const std::string& to) {
        // Only the method bound by name has this guard; code that calls OpenPanel directly has to
        // check for a running switch itself.
        if (!PanelMgr::IsSwitching())
            room.OpenPanel(to);
    };
    c.Method("OpenPanel", goThroughDoor, IdKind::Room);
    c.Method("NextChapter", &MPanelBase::NextChapter);
}

void MPanelBase::Open()
{
    PanelBase::Open();
    if (const Ref<Window_Main> hud = WindowManager::FindWindow<Window_Main>())
        hud->PlayTipsAnimation();

    // A room with isExitSave off leaves the exit name alone, so the player later resumes in
    // whichever room was recorded before it.
    if (isExitSave) {
        GameDataMgr::SaveDo("Open" + m_OperationName);
        GameDataMgr::SetExitPanelName(m_OperationName);
    }

    // The room left behind may still be naming itself, and this one may speak before it does.
    UIRoot::Instance->HideMapName();
    const Action showName{this, [this] { UIRoot::Instance->ShowMapName(Extension::ToLanguage(m_OperationName)); }};
    // The name is shown directly only when no chat is due; otherwise it goes along as the chats'
    // callback.
    if (!m_IsShowPanelName)
        OpenPanelChat();
    else if (isHaveChat())
        OpenPanelChat(showName);
    else
        showName();

    m_OpenPanelTrigger();
}

void MPanelBase::OpenPanel(const std::string& room, PanelMgr::RoomCallback opened)
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    PanelMgr::OpenPanel(room, opened);
}

void MPanelBase::NextChapter(int next)
{
    MissionMgr::NowMission->NextChapter(next);
}

bool MPanelBase::isHaveChat() const
{
    // The type needs its lk:: prefix, because inside the class the member function of the same
    // name hides it.
    return std::ranges::any_of(m_OpenPanelChat, &lk::OpenPanelChat::IsDue);
}

void MPanelBase::OpenPanelChat(Action afterEach)
{
    for (const lk::OpenPanelChat& chat : m_OpenPanelChat)
        chat.Play(this, afterEach);
}

} // namespace lk
