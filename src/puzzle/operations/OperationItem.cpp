/*
 * Taps and calls bound in the scene all end in TryComplete, which starts the completion unless it
 * is done, under way or lacks its item.
 */
#include "puzzle/operations/OperationItem.h"

#include "shell/SoundManager.h"

namespace lk {

void OperationItem::Describe(Class<OperationItem>& c)
{
    c.Field("m_FailCall", &OperationItem::m_FailCall);
    c.Method("OnPointerClick", [](OperationItem& item, bool isHaveItem) { item.OnPointerClick(isHaveItem); });
    c.Method("OnPointerClickSave", &OperationItem::OnPointerClickSave);
    c.Method("SaveName", &OperationItem::SaveName);
}

void OperationItem::OnPointerClick(const PointerEvent&)
{
    // Tested here as well, so that a finished item makes no click sound.
    if (IsComplete() || IsCompleting())
        return;
    SoundManager::ClickEffect();
    TryComplete(true, {});
}

void OperationItem::OnPointerClick(bool isHaveItem, Action actoin)
{
    TryComplete(isHaveItem, actoin);
}

void OperationItem::OnPointerClickSave()
{
    // Saved right after the completion starts, and not at all if it was refused.
    if (TryComplete(true, {}))
        SaveName();
}

void OperationItem::SaveName()
{
    SetIsComplete(true);
}

bool OperationItem::TryComplete(bool isHaveItem, Action done)
{
    if (IsComplete() || IsCompleting())
        return false;
    // False means that no item is needed, so the selection is not looked at.
    if (isHaveItem && !IsItemSelect(true)) {
        m_FailCall();
        return false;
    }
    CompleteTween(done);
    return true;
}

} // namespace lk
