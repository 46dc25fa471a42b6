#pragma once

#include "engine/input/PointerHandlers.h"
#include "scene/OperationBase.h"

namespace lk {

// A hot-spot: a tap that meets the item requirement completes it.
class OperationItem : public OperationBase, public PointerClickHandler {
public:
    static void Describe(Class<OperationItem>& c);

    void OnPointerClick(const PointerEvent& event) override;
    // Completes it from code, without the click. The requirement is tested only if `isHaveItem`.
    void OnPointerClick(bool isHaveItem, Action actoin = {});
    // The same with the requirement, but the done flag is stored at once.
    void OnPointerClickSave();
    void SaveName();

    Event<> m_FailCall;

private:
    bool TryComplete(bool isHaveItem, Action done);
};

} // namespace lk
