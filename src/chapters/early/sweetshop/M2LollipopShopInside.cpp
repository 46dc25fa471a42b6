/*
 * Plays a supper in two routines, one before a side-dish game and one after it. Opened starts the
 * first when the bracelet flag is saved and the supper flag is not, and that routine ends by
 * opening the game. M1404DBSideDishLockOver starts the second, which clears the table, saves the
 * supper flag and opens the next panel.
 */
#include "chapters/early/sweetshop/M2LollipopShopInside.h"

#include "chapters/early/flat404/M1404DBSideDishLock.h"
#include "data/records/GameDataMgr.h"
#include "scene/TouchBlock.h"
#include "scene/pops/PopMgr.h"

namespace lk {
namespace {

constexpr const char* kBraceletWhole = "UseAllItemBracelet";
constexpr const char* kSupperOver = "M1404DBSideDishLockOver";
constexpr const char* kFourthFloor = "M2Passage4A";
constexpr Seconds kCurtain = 300ms;

} // namespace

void M2LollipopShopInside::Describe(Class<M2LollipopShopInside>& c)
{
    c.Field("m_Canteen", &M2LollipopShopInside::m_Canteen);
    c.Field("m_Canteen1", &M2LollipopShopInside::m_Canteen1);
    c.Field("m_Canteen2", &M2LollipopShopInside::m_Canteen2);
    c.Field("m_M1404DBSideDishLock", &M2LollipopShopInside::m_M1404DBSideDishLock);
    c.Method("M1404DBSideDishLockOver", &M2LollipopShopInside::M1404DBSideDishLockOver);
}

void M2LollipopShopInside::Opened()
{
    MPanelBase::Opened();
    if (GameDataMgr::IsDo(kBraceletWhole) && !GameDataMgr::IsDo(kSupperOver))
        StartRoutine(LollipopShopCG());
}

// The table is laid, Auntie Qiao serves, and the supper begins; left half way, it begins again on the next visit.
Routine M2LollipopShopInside::LollipopShopCG()
{
    HiddenUI hidden;
    TouchBlock ui(TouchBlock::Layer::Interface);
    co_await CurtainIn(kCurtain);
    // The table appears, and open pops close, while the curtain hides the change.
    m_Canteen->SetActive(true);
    m_Canteen1->SetActive(true);
    ui.Release();
    PopMgr::CloseAll();
    co_await CurtainOut(kCurtain);
    co_await ChatNoSave("C2_018");
    m_Canteen1->SetActive(false);
    m_Canteen2->SetActive(true);
    co_await ChatNoSave("C2_019");
    co_await CurtainIn(kCurtain);
    co_await CurtainOut(kCurtain);
    hidden.Release();
    m_M1404DBSideDishLock->OpenPop();
}

void M2LollipopShopInside::M1404DBSideDishLockOver()
{
    // The flag is read and set in one step, so a second call while SupperOver is still waiting
    // starts nothing.
    if (!std::exchange(m_IsOver, true))
        StartRoutine(SupperOver());
}

Routine M2LollipopShopInside::SupperOver()
{
    HiddenUI hidden;
    co_await CurtainIn(kCurtain);
    PopMgr::CloseAll();
    // m_Canteen1 was already hidden after the first chat, so two nodes are left to clear.
    m_Canteen->SetActive(false);
    m_Canteen2->SetActive(false);
    co_await CurtainOut(kCurtain);
    co_await ChatNoSave("C2_0251");
    // Saved before the fourth floor opens, which reads it to hand over the bowl.
    GameDataMgr::SaveDo(kSupperOver);
    hidden.Release();
    OpenPanel(kFourthFloor);
}

} // namespace lk
