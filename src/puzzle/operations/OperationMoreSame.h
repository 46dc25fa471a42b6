#pragma once

#include "engine/input/PointerHandlers.h"
#include "scene/OperationBase.h"

namespace lk {

class OperationItem;

// A hot-spot that takes several items, in any order. It completes after the last of its parts.
class OperationMoreSame : public OperationBase, public PointerClickHandler {
public:
    static void Describe(Class<OperationMoreSame>& c);

    void OnPointerClick(const PointerEvent& event) override;
    void CompleteMoreSame();

private:
    std::vector<Ref<OperationItem>> m_UseItemAnim;
    EventTrigger m_FailCall;
};

} // namespace lk
