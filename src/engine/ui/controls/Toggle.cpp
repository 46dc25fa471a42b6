/*
 * Taps and SetOn both end in SetOnWithoutNotify, which keeps the two mark nodes in step with the
 * state; SetOn fires the event afterwards, so listeners find the marks already switched.
 */
#include "engine/ui/controls/Toggle.h"

namespace lk {

void Toggle::Describe(Class<Toggle>& c)
{
    c.Field("on", &Toggle::m_On);
    c.Field("mark", &Toggle::m_Mark);
    c.Field("off_mark", &Toggle::m_OffMark);
    c.Field("on_change", &Toggle::onValueChanged);
    c.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on)
{
    if (on == m_On)
        return;
    SetOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on)
{
    m_On = on;
    if (m_Mark)
        m_Mark->SetActive(on);
    if (m_OffMark)
        m_OffMark->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetOn(!m_On);
}

} // namespace lk
