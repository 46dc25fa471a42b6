/*
 * Chooses by saved progress what happens when the room opens: a meeting, a faint that carries the
 * player into the bedroom, or nothing. Both scenes are routines that hide the UI while they play
 * and end in another room. Their saved marks decide whether a later opening plays them again.
 */
#include "chapters/early/passage/M1Passage4_2.h"

#include "chapters/early/flat404/M1_404Bedroom.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/locks/BagPopBase.h"
#include "puzzle/operations/OperationItem.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "scene/TouchBlock.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr const char* kLatchkeyTaken = "TouchM1_Item20";
constexpr const char* kPhotographPlaced = "UseM1_Item58";

} // namespace

void M1Passage4_2::Describe(Class<M1Passage4_2>& c)
{
    c.Field("m_LetterPaper", &M1Passage4_2::m_LetterPaper);
    c.Field("m_TouchLetterPaper", &M1Passage4_2::m_TouchLetterPaper);
    c.Field("m_GhostAnim", &M1Passage4_2::m_GhostAnim);
    c.Field("m_DoorPop", &M1Passage4_2::m_DoorPop);
    c.Field("m_DoorArrow", &M1Passage4_2::m_DoorArrow);
    c.Method("CloseDoor", &M1Passage4_2::CloseDoor);
}

void M1Passage4_2::Opened()
{
    MPanelBase::Opened();
    // The photograph is tested first, because the latchkey's flag may be set as well and would
    // otherwise throw the player back again.
    if (GameDataMgr::IsDo(kPhotographPlaced)) {
        if (!m_GhostAnim->IsComplete())
            StartRoutine(MeetTheGirl());
    } else if (GameDataMgr::IsDo(kLatchkeyTaken)) {
        // The chapter owns this scene, which goes on after the room is gone.
        MissionMgr::NowMission->StartRoutine(ThrowBack());
    }
}

bool M1Passage4_2::IsOpenLetterPaper() const
{
    return m_LetterPaper->GetNode().IsActive() && m_TouchLetterPaper->IsComplete();
}

Routine M1Passage4_2::ThrowBack()
{
    // Saved before the first wait, so the mark stands even if the game ends during the faint.
    GameDataMgr::SaveDo(M1_404Bedroom::kThrownBack);
    // What she says as she comes to is hers even if the game ends before she does.
    Window_Chat::OweChat("C1_074");
    HiddenUI hidden;
    co_await M1_404Bedroom::Faint();
    const Ref<PanelBase> room = co_await Await<Ref<PanelBase>>(
        [](PanelMgr::RoomCallback opened) { PanelMgr::OpenPanel("M1_404Bedroom", opened, 0s); });
    // The mirror close-up and the phone guide belong to the bedroom, so the routine waits until
    // that room has been handed over. The guide is clicked last, after she has come to and the UI
    // is back.
    const Ref<M1_404Bedroom> bedroom = room.As<M1_404Bedroom>();
    bedroom->m_MirrorPop->OpenPop();
    co_await M1_404Bedroom::ComeTo();
    hidden.Release();
    bedroom->m_phoneGuide->OnPointerClick(true);
}

Routine M1Passage4_2::MeetTheGirl()
{
    m_DoorArrow->SetActive(false);
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Game);
    co_await Played(m_GhostAnim);
    co_await CurtainIn(500ms);
    co_await ChatNoSave("C1_091");
    // Set only after the animation and the chat. If either is cut short, the flag stays unset and
    // the next opening plays the meeting from the start.
    m_GhostAnim->SetIsComplete(true);
    m_DoorArrow->SetActive(true);

    // The curtain is down already. OpenPanel would lift it for a moment to lower it anew.
    const Ref<PanelBase> landing = co_await Await<Ref<PanelBase>>(
        [](PanelMgr::RoomCallback loaded) { PanelMgr::GetPanel("M1Passage4_1", loaded); });
    block.Release();
    hidden.Release();
    PanelMgr::DoOpen(landing, 1s, {});
}

void M1Passage4_2::CloseDoor()
{
    // Once the photograph is placed this does nothing, so the door cannot be closed from here any
    // more.
    if (!GameDataMgr::IsDo(kPhotographPlaced))
        Window_Chat::StartChatThen("C_008", {this, [this] { m_DoorPop->Btn_Close(); }});
}

} // namespace lk
