#pragma once

#include "engine/input/PointerHandlers.h"
#include "scene/OperationBase.h"

namespace lk {

// A picture that is dragged, within bounds, onto a target. Both need parents with the same anchoring.
class OperationMoveItem : public OperationBase, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static void Describe(Class<OperationMoveItem>& c);

    void ComponentInit() override;

    void OnPointerDown(const PointerEvent&) override { TouchTans(); }
    void OnBeginDrag(const PointerEvent&) override { TouchTans(); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // Completes it without a drag. The requirement is tested only if `isHaveItem`.
    void OnPointerClick(bool isHaveItem);
    void SetAsLastSibling() { m_Trans->SetAsLastSibling(); }
    float GetPointY() const { return m_Trans->AnchoredPosition().y; }

    Ref<Node> m_Trans;
    Ref<Node> m_MoveTrans;

private:
    void TouchTans();
    bool IsOnTarget() const;

    float m_Excursion = 0;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    bool m_IsInitialize = false;
    bool m_IsSavePosition = true;
    Vec3 m_TouchScale{1};
    // Whether the requirement is tested on lifting the picture, or on dropping it.
    bool m_BeginDecide = true;
    EventTrigger m_TouchBeginCall;
    EventTrigger m_FailCall;

    bool m_IsBeginTouch = false;
    Vec2 m_InitPoint{};
    Vec3 m_InitScale{1};
};

} // namespace lk
