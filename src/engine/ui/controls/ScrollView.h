#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace lk {

// Moves its content within the content's parent, by drag, fling and mouse wheel, and never past its edges. Content that
// is smaller than that rests where its pivot says. Give the parent a RectMask to hide what sticks out.
class ScrollView : public Component, public PointerDownHandler, public DragHandler, public WheelHandler {
public:
    static void Describe(Class<ScrollView>& c);

    Ref<Node> Content() const { return m_Content; }
    void SetContent(Ref<Node> content) { m_Content = content; }

    // Whether the player may scroll that way; code always may.
    bool IsHorizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool IsVertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }

    // (0, 0) shows the content's bottom left and (1, 1) its top right. An axis with nothing to scroll reads as 0.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position) { ScrollTo(0, position); }
    void SetVerticalPosition(float position) { ScrollTo(1, position); }

    void StopMovement() { m_Velocity = {}; }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_Dragging = false; }
    void OnWheel(const PointerEvent& event) override;

    // With the normalised position, in each frame in which the content has moved.
    Event<Vec2> onValueChanged;

private:
    void LateUpdate() override;
    void OnDisable() override;

    Vec2 FreeAxes() const;
    Rect Travel() const;
    Vec2 ContentPosition() const;
    void MoveContent(Vec2 position);
    void ScrollTo(int axis, float position);

    Ref<Node> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Inertia = true;

    bool m_Dragging = false;
    Vec2 m_LastGrip{};
    Vec2 m_Velocity{};
    std::optional<Vec2> m_LastPosition;
};

} // namespace lk
