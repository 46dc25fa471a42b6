#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class OperationItem;

// A room wider than the screen. Scrolling it completes an operation, such as the one that hides a hint hand.
class MSlidePanelBase : public MPanelBase {
public:
    static void Describe(Class<MSlidePanelBase>& c);

    void OnValueChanged(Vec2 position);

private:
    Ref<OperationItem> m_handeItem;
};

} // namespace lk
