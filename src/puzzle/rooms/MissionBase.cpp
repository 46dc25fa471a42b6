/*
 * Carries a chapter from entering a room to handing over to the next chapter. Open clears the
 * shared screen state, then EnterScene picks the room, sets the look and asks PanelMgr to open it.
 * NextChapter marks the end first, and then goes back to the title, shows the preview, or closes
 * this mission and starts the next.
 */
#include "puzzle/rooms/MissionBase.h"

#include "data/config/ChapterAbCfgs.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/ComponentBase.h"
#include "scene/GameBase.h"
#include "scene/TouchBlock.h"
#include "scene/pops/PopMgr.h"
#include "services/analytics/AnalyticsGA.h"
#include "shell/GameMgr.h"
#include "shell/SoundManager.h"
#include "story/hud/Window_Main.h"
#include "story/screens/Window_Preview.h"
#include "ui/curtains/GameTransition.h"
#include "ui/windows/WindowManager.h"

namespace lk {

void MissionBase::Describe(Class<MissionBase>& c)
{
    c.Field("missionID", &MissionBase::missionID);
    c.Field("missionName", &MissionBase::missionName);
    c.Field("defaulPanelName", &MissionBase::defaulPanelName, IdKind::Room);
    c.Field("m_BGMName", &MissionBase::m_BGMName, IdKind::Sound);
}

void MissionBase::Open(Action opened, Action failed)
{
    // The screen's roots outlive chapters and the title. Whatever a scene of the last chapter left on them, blocked
    // touches, hidden arrows or grey, is gone when a chapter starts.
    TouchBlock::ReleaseAll();
    HiddenUI::ForgetAll();
    GameBase::ShowUI();
    GameBase::SetGray(false);
    EnterScene(GameDataMgr::ExitPanelName(), opened, failed);
}

void MissionBase::EnterScene(std::string room, Action opened, Action failed)
{
    if (room.empty())
        room = defaulPanelName;
    // A room that the chapter's config does not list is still opened, but is not recorded as the
    // place to come back to.
    if (GameDataMgr::ChapterAbCfgs().GetPanelAbInfoByPaneName(room))
        GameDataMgr::SetExitPanelName(room);

    if (GameDataMgr::IsEvilWall())
        GameBase::ShowEvilWall(false);
    else
        GameBase::HideEvilWall(false);

    // The caller's callback runs before the music is started, and both wait for the room to open.
    // An empty m_BGMName starts no music.
    const auto playMusic = [this, opened] {
        opened();
        if (!m_BGMName.empty())
            SoundManager::PlayBGM(m_BGMName);
    };
    PanelMgr::OpenPanel(room, {this, playMusic}, PanelMgr::kFade, failed);
}

void MissionBase::Close()
{
    GameBase::CloseMindVision();
    // Closed before the node is destroyed, so that the room can deal with its arrows while it
    // still exists.
    if (PanelMgr::openedPanelBase)
        PanelMgr::openedPanelBase->Close();
    PopMgr::Clear();
    ComponentBase::SettleCompletions(this);
    GetNode().Destroy();
}

void MissionBase::SaveEnd()
{
    GameDataMgr::_ChapterData->SetEnd();
}

void MissionBase::NextChapter(int next, bool evenUnreleased)
{
    // Stands before the early returns, so the chapter is marked as ended on every path, including
    // a review and the preview.
    SaveEnd();
    if (GameDataMgr::isReview)
        return GameMgr::BackToStart();

    // With maxChapter at 5, going on to 5 starts it, while 6 shows the preview unless
    // evenUnreleased is set. The preview path leaves this mission open.
    if (next > GameDataMgr::ChapterAbCfgs().maxChapter && !evenUnreleased) {
        Window_Preview::OpenWindow();
        Window_Main::HideWindow();
        // A chapter that ends behind the curtain lifts it under the window.
        if (GameTransition::IsPlay())
            GameTransition::Hide({}, 0s);
        return;
    }

    AnalyticsGA::ChapterCompleted(std::to_string(next));
    Close();
    GameDataMgr::SetNowMission(next);
    // Saved before StartMission, which loads the data of the next chapter.
    GameDataMgr::_ChapterData->SaveData();
    MissionMgr::StartMission(next, false, evenUnreleased);
}

} // namespace lk
