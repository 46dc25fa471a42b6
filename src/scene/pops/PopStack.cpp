/*
 * Keeps the list of open pops of one layer and fits the mask and the close button to what is shown
 * there. Open moves a pop onto the layer, and Close takes it off the list before its events run;
 * both call MaskVisible, which goes by the pops found beneath the layer and not by the list.
 * Events may open, close or destroy pops, so references are tested again after such calls and
 * CloseAll walks a copy.
 */
#include "scene/pops/PopStack.h"

#include "engine/assets/Prefab.h"
#include "engine/ui/CanvasGroup.h"

#include <ranges>

namespace lk {

namespace {

constexpr const char* kRefusedText = "535";

// A nested pop counts as the child of the layer that holds it.
int IndexOnLayer(Ref<Node> node, Ref<Node> layer)
{
    // The node must lie somewhere beneath the layer, as the climb ends nowhere else.
    while (node->Parent() != layer)
        node = node->Parent();
    return node->SiblingIndex();
}

} // namespace

bool PopStack::Open(Ref<PopBase> pop)
{
    if (!pop->CanOpen()) {
        GameBase::ShowTop(kRefusedText);
        return false;
    }

    const Layer layer = m_Rules.layer();
    Node& node = pop->GetNode();
    // Must be read before SetParent. Afterwards the parent would be the layer itself, and Close
    // would destroy the pop as a made one.
    if (!pop->initTransform)
        pop->initTransform = node.Parent();
    node.SetParent(layer.popParent);
    node.SetAnchoredPosition({0, 0});
    node.SetActive(true);
    // Opening a pop that is already open keeps its one entry and its place in the order.
    if (std::ranges::count(openedPops, pop) == 0)
        openedPops.push_back(pop);

    MaskVisible();
    if (!pop->isShowMask)
        layer.popMask->SetAlpha(0);
    pop->OnOpen();
    return true;
}

Ref<PopBase> PopStack::ToClose(Ref<PopBase> pop) const
{
    if (!pop && !(pop = FromTop(0)))
        LogError("ClosePop pop= null");
    return pop;
}

void PopStack::Close(Ref<PopBase> pop)
{
    // A bag pop was made on the layer; any other has a room to go back to, unless that is gone.
    Node& node = pop->GetNode();
    const bool disposable = !pop->initTransform || pop->initTransform == m_Rules.layer().popParent;
    const bool wasDoomed = node.IsBeingDestroyed();
    if (disposable) {
        // Settling a lock may close it.
        ComponentBase::SettleCompletions(pop);
        // If the flag went from false to true, a nested close has already run the events and
        // destroyed the node. If it was true before, the pop still has to leave the list below,
        // but without events.
        if (wasDoomed != node.IsBeingDestroyed())
            return;
    }

    // Done before the events, so a handler that asks for the top pop gets the one beneath. Entries
    // of pops that no longer exist go too.
    std::erase_if(openedPops, [pop](Ref<PopBase> each) { return !each || each == pop; });
    if (bagOpenPop == pop)
        bagOpenPop = nullptr;

    if (!wasDoomed) {
        Guarded(pop->OnCloseCall);
        pop->m_CloseCall();
        // The close event may have destroyed the pop, hence the test here and again before
        // Destroy.
        if (pop)
            pop->OnClose();
        if (pop && disposable)
            node.Destroy();
    }
    MaskVisible();
}

void PopStack::CloseAll()
{
    // Close events may open and close other pops; those that they open stay.
    const auto open = Pops();
    for (const Ref<PopBase>& pop : open | std::views::reverse) {
        // With A, B and C open, C closes first. If its event closes B as well, B is no longer
        // listed and is passed over.
        if (pop && std::ranges::count(openedPops, pop) > 0) {
            pop->ResetZoom();
            Close(pop);
        }
    }
    MaskVisible();
}

Ref<PopBase> PopStack::MakeBagPop(const std::shared_ptr<Prefab>& prefab, const std::string& bagPopId) const
{
    if (prefab) {
        const Ref<Node> node = prefab->Instantiate(m_Rules.layer().popParent.Get());
        node->SetName(bagPopId);
        if (const auto pop = node->GetComponent<PopBase>())
            return pop;
        node->DestroyNow();
    }
    LogError("The item \"{}\" has no pop", bagPopId);
    return {};
}

bool PopStack::ReplaceBagPop(Ref<PopBase> pop, void (*close)(Ref<PopBase>))
{
    if (!Open(pop)) {
        pop->GetNode().Destroy();
        return false;
    }
    // The new pop is already on the list, so the stack is not empty while the old one closes.
    // bagOpenPop changes only afterwards, because it still names the pop to close and Close clears
    // it.
    if (bagOpenPop)
        close(bagOpenPop);
    bagOpenPop = pop;
    return true;
}

std::vector<Ref<PopBase>> PopStack::Pops() const
{
    std::vector<Ref<PopBase>> pops = openedPops;
    std::erase(pops, nullptr);
    return pops;
}

Ref<PopBase> PopStack::FromTop(std::size_t depth) const
{
    const auto pops = Pops();
    // With A, B and C open, depth 0 gives C, depth 2 gives A and depth 3 gives null.
    return depth < pops.size() ? pops.rbegin()[depth] : nullptr;
}

void PopStack::MaskVisible() const
{
    const auto [parent, mask, closeButton] = m_Rules.layer();
    if (!mask)
        return;

    auto shown = parent->GetComponentsInChildren<PopBase>();
    std::erase_if(shown, [](Ref<PopBase> pop) { return pop->GetNode().IsBeingDestroyed(); });
    const auto masked = std::ranges::count_if(
        shown, [this](Ref<PopBase> pop) { return m_Rules.masksUnconcealed || pop->m_IsCloseConceal; });

    // With the mask at index 0, the pops' indices are known to count it, which the subtraction
    // below relies on.
    mask->GetNode().SetAsFirstSibling();
    SetPopMaskActive(masked > 0);
    if (masked == 0)
        return;
    // Taking the mask out shifts the pop down by one. From mask 0, A 1, B 2, the target B gives 2
    // - 1 = 1, so the order becomes A, mask, B.
    mask->GetNode().SetSiblingIndex(IndexOnLayer(shown[masked - 1], parent) - 1);
    mask->SetAlpha(shown.back()->isShowMask || !shown.back()->IsActiveAndEnabled() ? 1 : 0);
}

void PopStack::SetPopMaskActive(bool value) const
{
    const Layer layer = m_Rules.layer();
    layer.popMask->SetBlocksRaycasts(value);
    layer.popMask->SetActive(value);
    // Open may have made the mask transparent for a pop without one, so it is made opaque again
    // for the next.
    if (!value)
        layer.popMask->SetAlpha(1);
    // The button is switched off only when the other stack has no pop that may need it.
    if (value || !m_Rules.otherStackHasPop())
        layer.popCloseBtn->SetActive(value);
}

} // namespace lk
