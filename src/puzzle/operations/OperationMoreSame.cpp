/*
 * A tap offers the selected item to the unfinished parts in list order, and the first that accepts
 * it gets CompleteMoreSame as its callback. The whole completes only when every part has and its
 * own requirement is met as well.
 */
#include "puzzle/operations/OperationMoreSame.h"

#include "puzzle/operations/OperationItem.h"

namespace lk {

void OperationMoreSame::Describe(Class<OperationMoreSame>& c)
{
    c.Field("m_UseItemAnim", &OperationMoreSame::m_UseItemAnim);
    c.Field("m_FailCall", &OperationMoreSame::m_FailCall);
    c.Method("CompleteMoreSame", &OperationMoreSame::CompleteMoreSame);
}

void OperationMoreSame::OnPointerClick(const PointerEvent&)
{
    if (IsComplete())
        return LogError("已经完成了:{}", m_OperationName);
    if (std::ranges::any_of(m_UseItemAnim, [](const auto& part) { return part->IsCompleting(); }))
        return;

    Ref<OperationItem> unmet;
    for (const Ref<OperationItem>& part : m_UseItemAnim) {
        if (part->IsComplete())
            continue;
        if (part->IsItemSelect(false))
            return part->OnPointerClick(true, {this, &OperationMoreSame::CompleteMoreSame});
        // Ends up as the last unfinished part, so a wrong item sets off one part's m_FailCall and
        // not one for each.
        unmet = part;
    }

    // With no part left to satisfy, or an empty list, the tap tries the whole directly.
    if (!unmet)
        CompleteMoreSame();
    else if (!unmet->IsItemSelect(true))
        unmet->m_FailCall();
}

void OperationMoreSame::CompleteMoreSame()
{
    if (IsComplete() || IsCompleting()
        || !std::ranges::all_of(m_UseItemAnim, [](const auto& part) { return part->IsComplete(); }))
        return;

    if (IsItemSelect(true))
        CompleteTween();
    else
        m_FailCall();
}

} // namespace lk
