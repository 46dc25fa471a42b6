/*
 * Takes each opening of the room from the ad gate to the coin game, with a cutscene in between
 * until that has been seen through. Opened leads to BeginCG, either directly or through the gate's
 * touch action, and the kOpeningSeen record picks Opening or FirtIn; Opening ends by running
 * FirtIn itself. The scenery made on the way is held in members, so that Close can destroy it.
 */
#include "chapters/late/washroom/M3_Bathroom.h"

#include "chapters/late/washroom/M3BM1_404DiningRoom.h"
#include "chapters/late/washroom/M3_FindCoinFreeGame.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/operations/OperationItem.h"
#include "story/dialogue/Window_Chat.h"
#include "story/screens/Window_GameAdvertising.h"
#include "ui/curtains/GameTransition.h"

namespace lk {
namespace {

constexpr const char* kTapTurnedOff = "UseM3_Item8";

} // namespace

void M3_Bathroom::Describe(Class<M3_Bathroom>& c)
{
    c.Field("m_CoinGame", &M3_Bathroom::m_CoinGame);
    c.Method("WaterPlayerSound", &M3_Bathroom::WaterPlayerSound);
    c.Method("WaterCloseSound", &M3_Bathroom::WaterCloseSound);
}

void M3_Bathroom::Opened()
{
    MPanelBase::Opened();
    PlayerCG();
}

void M3_Bathroom::PlayerCG()
{
    Window_GameAdvertising::SetType(kAdGate);
    const bool passed = Window_GameAdvertising::IsComplete();
    // Touches stay blocked from here until BeginCG finds the opening seen, or until Opening nears
    // its end.
    SetCanTouch(false);
    if (passed)
        return BeginCG();
    Window_GameAdvertising::OpenWindow(
        {this, [this](Ref<Window_GameAdvertising> gate) { gate->m_TouchAction = {this, [this] { BeginCG(); }}; }});
}

void M3_Bathroom::BeginCG()
{
    if (GameDataMgr::IsDo(kOpeningSeen)) {
        SetCanTouch(true);
        StartRoutine(FirtIn());
        return;
    }
    StartRoutine(Opening());
}

Routine M3_Bathroom::Opening()
{
    const Ref<Node> dining = co_await CrateObject("M1_404DiningRoom", "M3BM1_404DiningRoom");
    if (dining) {
        m_M3BM1_404DiningRoom = dining->GetComponent<M3BM1_404DiningRoom>();
        dining->SetActive(true);
        m_M3BM1_404DiningRoom->m_Canteen1->SetActive(true);
    }
    HideUI();
    co_await ChatNoSave("C3_001");
    GameDataMgr::SaveDo("C3_001_C");
    if (m_M3BM1_404DiningRoom) {
        m_M3BM1_404DiningRoom->m_Canteen1->SetActive(false);
        m_M3BM1_404DiningRoom->m_Canteen4->SetActive(true);
    }
    co_await ChatNoSave("C3_004");

    // The scenery is swapped while the curtain covers it. Lifting the curtain is not awaited, so
    // the talk begins as it goes.
    co_await CurtainIn(1s);
    if (dining)
        dining->SetActive(false);
    m_Passage1A = co_await CrateObject("M1Passage4_1", "M3BM1Passage4_1");
    if (m_Passage1A)
        m_Passage1A->SetActive(true);
    GameTransition::Hide({}, 300ms);
    co_await ChatNoSave("C3_0041");

    co_await CurtainIn(300ms);
    if (m_Passage1A)
        m_Passage1A->SetActive(false);
    m_Passage2A = co_await CrateObject("M2Passage4B", "M3M2Passage4B");
    if (m_Passage2A)
        m_Passage2A->SetActive(true);
    PlayEffect("Ring");
    GameTransition::Hide({}, 300ms);
    co_await 3s;
    co_await ChatNoSave("C3_005");

    co_await CurtainIn(500ms);
    SetCanTouch(true);
    if (m_Passage2A)
        m_Passage2A->SetActive(false);
    GameTransition::Hide({}, 300ms);
    // Saved this late, so an opening that is cut short plays again from its start next time. It
    // must still come before FirtIn, which returns at once without this record.
    GameDataMgr::SaveDo(kOpeningSeen);
    co_await FirtIn();
}

Routine M3_Bathroom::FirtIn()
{
    if (!GameDataMgr::IsDo(kOpeningSeen) || m_CoinGame->m_CloseCoinFreeGame->IsComplete())
        co_return;
    // On a later visit the game comes up without its talk, as long as its closing item is not
    // complete.
    if (GameDataMgr::IsDo("C3_007")) {
        m_CoinGame->SetActive(true);
        co_return;
    }
    co_await Chat("C3_007");
    m_CoinGame->SetActive(true);
    Window_Chat::StartChat("C3_008");
    ShowUI();
}

void M3_Bathroom::Close()
{
    MPanelBase::Close();
    // The tap runs only in here.
    StopEffect2();
    if (m_M3BM1_404DiningRoom)
        m_M3BM1_404DiningRoom->GetNode().Destroy();
    // The loop takes the members' addresses so that it empties the members themselves, not copies
    // of them.
    for (Ref<Node>* variant : {&m_Passage1A, &m_Passage2A}) {
        if (*variant)
            (*variant)->Destroy();
        *variant = {};
    }
    m_M3BM1_404DiningRoom = {};
}

void M3_Bathroom::WaterPlayerSound()
{
    if (!GameDataMgr::IsDo(kTapTurnedOff))
        PlayEffect2("Faucet");
}

void M3_Bathroom::WaterCloseSound()
{
    StopEffect2();
}

} // namespace lk
