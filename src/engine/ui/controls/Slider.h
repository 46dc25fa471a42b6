#pragma once

#include "engine/ui/controls/Control.h"

namespace lk {

// A number that is set by pressing or dragging from left to right. Its `fill` node is stretched, and its `handle`
// node moved, across their parents.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Class<Slider>& c);

    float Value() const { return m_Value; }
    // Fires the event if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

private:
    void Awake() override { SetValueWithoutNotify(m_Value); }

    float m_Value = 0;
    float m_Min = 0;
    float m_Max = 1;
    Ref<Node> m_Fill;
    Ref<Node> m_Handle;
};

} // namespace lk
