/*
 * Runs the second stack, for special bag items, through its own PopStack on the layer of
 * SpecialPop. It differs from PopMgr in that it has no zoom step on closing and leaves the evil
 * wall alone.
 */
#include "scene/pops/SpecialItemPopMgr.h"

#include "data/assets/ABMgr.h"
#include "engine/assets/Prefab.h"
#include "scene/pops/PopMgr.h"
#include "scene/pops/PopStack.h"
#include "scene/pops/SpecialPop.h"

namespace lk::SpecialItemPopMgr {

namespace {

PopStack::Layer SpecialLayer()
{
    const SpecialPop& layer = *SpecialPop::Instance;
    return {layer.popParent, layer.popMask, layer.popCloseBtn};
}

PopStack& Stack()
{
    // Each stack's rules name a function of the other manager, but neither is called during
    // construction, so the two can be built in either order.
    static PopStack stack({.layer = SpecialLayer, .otherStackHasPop = PopMgr::IsHavePop, .masksUnconcealed = true});
    return stack;
}

} // namespace

void Init()
{
    SetPopMaskActive(false);
}

void OpenPop(Ref<PopBase> pop)
{
    Stack().Open(pop);
}

void OpenBagPop(const std::string& bagPopId, Callback<Ref<PopBase>> callback)
{
    const auto open = [bagPopId, callback, chapter = Stack().chapterCount](const std::shared_ptr<Prefab>& prefab) {
        // This count is separate from PopMgr's, and Clear raises it here.
        if (chapter != Stack().chapterCount)
            return;
        const Ref<PopBase> pop = Stack().MakeBagPop(prefab, bagPopId);
        if (!pop)
            return;
        // The span covers the one captured string and is good only during this call.
        pop->Init({&bagPopId, 1});
        if (Stack().ReplaceBagPop(pop, ClosePop))
            callback(pop);
    };
    ABMgr::LoadAssetAsync<Prefab>(bagPopId, bagPopId, true, Unowned(open));
}

void ClosePop(Ref<PopBase> pop)
{
    pop = Stack().ToClose(pop);
    if (pop && pop->IsClosePopRestrict()) {
        Stack().Close(pop);
        // The HUD buttons go by the top pop of PopMgr, which may now be in view again.
        PopMgr::ShowSkipReset();
    }
}

void CloseAll()
{
    Stack().CloseAll();
}

void Clear()
{
    ++Stack().chapterCount;
    CloseAll();
}

bool IsPop()
{
    return static_cast<bool>(Stack().FromTop(0));
}

bool Holds(Ref<PopBase> pop)
{
    return std::ranges::count(Stack().Pops(), pop) > 0;
}

void SetPopMaskActive(bool value)
{
    Stack().SetPopMaskActive(value);
}

} // namespace lk::SpecialItemPopMgr
