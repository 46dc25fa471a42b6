#pragma once

#include "engine/ui/controls/Control.h"

namespace lk {

// A switch that a tap flips. Its `mark` node is active while it is on, and its `off_mark` while it is not.
class Toggle : public Control, public PointerClickHandler {
public:
    static void Describe(Class<Toggle>& c);

    bool IsOn() const { return m_On; }
    // Fires the event if that is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

private:
    void Awake() override { SetOnWithoutNotify(m_On); }

    bool m_On = false;
    Ref<Node> m_Mark;
    Ref<Node> m_OffMark;
};

} // namespace lk
