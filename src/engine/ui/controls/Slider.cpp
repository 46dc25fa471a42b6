/*
 * Turns presses and drags into a value and lays out the fill and handle to match.
 * SetValueWithoutNotify clamps the value and moves the nodes; SetValue wraps it with the event,
 * and pointer input goes through SetValue.
 */
#include "engine/ui/controls/Slider.h"

namespace lk {

void Slider::Describe(Class<Slider>& c)
{
    c.Field("value", &Slider::m_Value);
    c.Field("min", &Slider::m_Min);
    c.Field("max", &Slider::m_Max);
    c.Field("fill", &Slider::m_Fill);
    c.Field("handle", &Slider::m_Handle);
    c.Field("on_change", &Slider::onValueChanged);
    c.Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value)
{
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pushing past an end that is already reached fires nothing.
    if (m_Value != before)
        onValueChanged(m_Value);
}

void Slider::SetValueWithoutNotify(float value)
{
    m_Value = glm::clamp(value, m_Min, m_Max);
    // An empty range counts as 0 instead of dividing by zero.
    const float share = m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0;

    const auto spanAcross = [](Node& node, float from, float to) {
        node.SetAnchors({from, node.AnchorMin().y}, {to, node.AnchorMax().y});
        node.SetAnchoredPosition({0, node.AnchoredPosition().y});
    };
    if (m_Fill) {
        spanAcross(*m_Fill, 0, share);
        m_Fill->SetSizeDelta({0, m_Fill->SizeDelta().y});
    }
    if (m_Handle)
        spanAcross(*m_Handle, share, share);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    const Ref<Node> track = m_Handle ? m_Handle->Parent() : m_Fill ? m_Fill->Parent() : &GetNode();
    const Rect rect = track->LocalRect();
    // On a track 200 wide with a range of 0 to 10, a press 50 from the left gives 2.5. Points
    // beyond the track overshoot here and are clamped by SetValue.
    if (IsInteractable() && rect.Size().x > 0)
        SetValue(std::lerp(m_Min, m_Max, (event.LocalPoint(track).x - rect.min.x) / rect.Size().x));
}

} // namespace lk
