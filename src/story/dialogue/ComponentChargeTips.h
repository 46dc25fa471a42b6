#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "scene/records/Complete.h"

namespace lk {

// A spot that shows one of several texts when it is tapped: the one whose number a puzzle has stored.
class ComponentChargeTips : public Component, public PointerClickHandler {
public:
    static void Describe(Class<ComponentChargeTips>& c);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Start() override;

    // The key of the number.
    std::string m_OperationName;
    // The text ids without their number.
    std::string m_TextID;
    records::PlaySound m_Sound;
    int m_Index = 0;
};

} // namespace lk
