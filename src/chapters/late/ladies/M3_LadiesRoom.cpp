/*
 * Plays a chain of cut-scenes between curtain blinks, from the room's vent to the passage beyond.
 * ThroughTheVent runs the whole sequence with touch switched off, and PlayNext makes each clip,
 * swaps it for the last and waits until it has played. A crawl line still owed when the room opens
 * starts the sequence from its beginning. The clips are held in members so that Close can destroy
 * them.
 */
#include "chapters/late/ladies/M3_LadiesRoom.h"

#include "data/records/GameDataMgr.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/locks/BagPopBase.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "ui/curtains/GameTransition.h"

#include <algorithm>

namespace lk {
namespace {

constexpr Seconds kBlink = 300ms;
// Names the bundle of both the ladder clip and the dream, and also the dream's own asset.
constexpr const char* kDreams = "M3_LadiesRoomDreamAnim";
constexpr const char* kPassage = "M3Passage3_1";
// What is said in the crawl, and owed from when each is begun until it is read.
constexpr std::array kCrawlLines = {"C3_015", "C3_006"};

} // namespace

void M3_LadiesRoom::Describe(Class<M3_LadiesRoom>& c)
{
    c.Field("m_VentilationOpening", &M3_LadiesRoom::m_VentilationOpening);
    c.Field("m_CanteenObject", &M3_LadiesRoom::m_CanteenObject);
    c.Field("m_Canteen4", &M3_LadiesRoom::m_Canteen4);
    c.Field("m_SULISleep", &M3_LadiesRoom::m_SULISleep);
    c.Field("m_SULIWake", &M3_LadiesRoom::m_SULIWake);
    c.Method("TouchVentilationOpening", &M3_LadiesRoom::TouchVentilationOpening);
}

void M3_LadiesRoom::Opened()
{
    MPanelBase::Opened();
    if (std::ranges::any_of(kCrawlLines, [](const char* line) { return Window_Chat::IsOwedChat(line); }))
        TouchVentilationOpening();
}

void M3_LadiesRoom::TouchVentilationOpening()
{
    // The exchange raises the flag and returns its old value: the first caller gets false and
    // starts the crawl, a second gets true and leaves.
    if (std::exchange(m_IsCrawling, true))
        return;
    StartRoutine(ThroughTheVent());
}

Routine M3_LadiesRoom::PlayNext(const char* bundle, const char* asset, Ref<AnimBase>& into, Ref<AnimBase> before)
{
    // The curtain must still be down here: the old clip is hidden and the curtain lifted only once
    // the new clip exists, so the gap between them isn't seen.
    into = co_await CrateAnim(bundle, asset);
    if (before)
        before->SetActive(false);
    GameTransition::Hide({}, kBlink);
    co_await Played(into);
}

Routine M3_LadiesRoom::ThroughTheVent()
{
    SetCanTouch(false);
    co_await CurtainIn(kBlink);
    // Answered by the ShowUI in the callback given to OpenPanel below.
    HideUI();
    m_VentilationOpening->Btn_Close();
    co_await PlayNext(kDreams, "M3_LadiesRoomLadderAnim", m_CGAnim, {});
    co_await CurtainIn(kBlink);
    co_await ChatNoSave(kCrawlLines[0]);
    co_await PlayNext("M3_LadiesRoomOutAnim", "M3_LadiesRoomOutAnim", m_CG2Anim, m_CGAnim);
    co_await CurtainIn(kBlink);
    co_await PlayNext(kDreams, kDreams, m_Dream, m_CG2Anim);

    co_await CurtainIn(kBlink);
    m_Dream->SetActive(false);
    m_CanteenObject->SetActive(true);
    m_Canteen4->SetActive(true);
    m_SULISleep->SetActive(true);
    GameTransition::Hide({}, kBlink);
    // The delay isn't awaited, so the chat starts at once and the sleeper is swapped for the
    // waking figure while it is under way.
    DelayAction(1s, {this, [this] {
                         m_SULIWake->SetActive(true);
                         m_SULISleep->SetActive(false);
                     }});
    co_await ChatNoSave(kCrawlLines[1]);
    SetCanTouch(true);
    // The passage's first visit hides the HUD for its own scene and shows it again at its end.
    OpenPanel(kPassage, {MissionMgr::NowMission.Get(), [](Ref<PanelBase>) {
                             if (GameDataMgr::IsDo("M3Passage3_1CG"))
                                 ShowUI();
                         }});
}

void M3_LadiesRoom::Close()
{
    MPanelBase::Close();
    // Walks over pointers to the members, so that each reference is emptied along with its node;
    // clips not yet made are passed over.
    for (Ref<AnimBase>* anim : {&m_CGAnim, &m_CG2Anim, &m_Dream}) {
        if (*anim)
            (*anim)->GetNode().Destroy();
        *anim = {};
    }
}

} // namespace lk
