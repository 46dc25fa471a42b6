/*
 * Opens and closes the ordinary pops of the game view by handing the work to one PopStack, then
 * adds what this layer needs around it: the HUD buttons for the top pop, the shield of the evil
 * wall and the zoom step on closing. Bag pops arrive through an asynchronous load, so the callback
 * checks the chapter count and the open bag pop before it makes anything.
 */
#include "scene/pops/PopMgr.h"

#include "data/assets/ABMgr.h"
#include "data/records/GameDataMgr.h"
#include "engine/assets/Prefab.h"
#include "puzzle/locks/controllers/ComponentGamesPlayed.h"
#include "puzzle/locks/controllers/ComponentReset.h"
#include "puzzle/locks/controllers/ComponentSkip.h"
#include "puzzle/rooms/MissionMgr.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopStack.h"
#include "scene/pops/SpecialItemPopMgr.h"
#include "story/hud/Window_Main.h"

namespace lk::PopMgr {

namespace {

PopStack::Layer MainLayer()
{
    const GameRoot& root = *GameRoot::Instance;
    return {root.popParent, root.popMask, root.popCloseBtn};
}

// Built on the first call. The rules hold functions, not nodes, so GameRoot::Instance need not be
// set until a layer is asked for.
PopStack& Stack()
{
    static PopStack stack(
        {.layer = MainLayer, .otherStackHasPop = SpecialItemPopMgr::IsPop, .masksUnconcealed = false});
    return stack;
}

bool IsOpenBagPop(const std::string& bagPopId)
{
    return BagOpenPop() && BagOpenPop()->Name() == bagPopId;
}

template <class Controller>
void Refresh(const PopBase& pop)
{
    if (const auto controller = pop.GetComponent<Controller>())
        controller->ComponentRefresh();
}

} // namespace

void Init()
{
    SetPopMaskActive(false);
}

void OpenPop(Ref<PopBase> pop)
{
    if (Stack().Open(pop))
        HideEvilWall();
}

void OpenBagPop(const std::string& bagPopId, Callback<Ref<PopBase>> callback)
{
    if (IsOpenBagPop(bagPopId))
        return;
    const auto open = [bagPopId, callback, chapter = Stack().chapterCount](const std::shared_ptr<Prefab>& prefab) {
        // The load may end after Clear, or after another request for the same item was served.
        // With a count of 2 at the request and 3 now, no pop is made.
        if (chapter != Stack().chapterCount || IsOpenBagPop(bagPopId))
            return;
        const Ref<PopBase> pop = Stack().MakeBagPop(prefab, bagPopId);
        if (!pop)
            return;
        // Init comes before the pop is opened because it records the parent, by which
        // PopStack::Close later tells a made pop from one with a room.
        for (const auto& part : pop->GetNode().GetComponentsInChildren<PopBase>(Search::IncludeInactive))
            part->Init();
        if (Stack().ReplaceBagPop(pop, ClosePop)) {
            HideEvilWall();
            callback(pop);
        }
    };
    ABMgr::LoadAssetAsync<Prefab>(MissionMgr::GetGoodsAbName(), bagPopId, Unowned(open));
}

void ClosePop(Ref<PopBase> pop)
{
    if (!(pop = Stack().ToClose(pop)))
        return;
    if (pop->GetIsScale()) {
        pop->Btn_TouchScale();
    } else if (pop->IsClosePopRestrict()) {
        // The pop must be off the stack first: ShowSkipReset reads the new top, and ShowEvilWall
        // raises the shield only when no pop is left.
        Stack().Close(pop);
        ShowSkipReset();
        ShowEvilWall();
    }
}

void CloseAll()
{
    // Read before the pops go. If nothing was open, the HUD and the shield are left alone.
    const bool hadPop = IsHavePop();
    Stack().CloseAll();
    if (hadPop) {
        // ShowSkipReset does nothing on an empty stack, so the buttons are hidden first and
        // refreshed only if a close event has left a pop open.
        HideSkipReset();
        ShowSkipReset();
        ShowEvilWall();
    }
}

void Clear()
{
    // Raised before anything closes, so a bag pop requested earlier is dropped when its load ends.
    ++Stack().chapterCount;
    SpecialItemPopMgr::Clear();
    CloseAll();
}

std::vector<Ref<PopBase>> OpenedPops()
{
    return Stack().Pops();
}

Ref<PopBase> BagOpenPop()
{
    return Stack().bagOpenPop;
}

Ref<PopBase> GetLasePopBase()
{
    return Stack().FromTop(0);
}

Ref<PopBase> GetLaseTwoPopBase()
{
    return Stack().FromTop(1);
}

bool IsHavePop()
{
    return static_cast<bool>(GetLasePopBase());
}

void ShowSkipReset()
{
    if (const Ref<PopBase> top = GetLasePopBase()) {
        Refresh<ComponentReset>(*top);
        Refresh<ComponentSkip>(*top);
        Refresh<ComponentGamesPlayed>(*top);
    }
}

void HideSkipReset()
{
    if (Window_Main::m_Instance)
        Window_Main::m_Instance->HideSkipGameReset();
}

void HideEvilWall()
{
    if (GameDataMgr::IsEvilWall())
        GameRoot::Instance->HideShiled();
}

void ShowEvilWall()
{
    if (!IsHavePop() && GameDataMgr::IsEvilWall())
        GameRoot::Instance->ShowShield(GameRoot::kEvilWallShield, 1s);
}

void SetPopMaskActive(bool value)
{
    Stack().SetPopMaskActive(value);
}

} // namespace lk::PopMgr
