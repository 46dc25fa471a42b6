#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Marks an object that the tutorial can point at.
class GuideStep : public Component {
public:
    static void Describe(Class<GuideStep>& c);

    // The last object under the game manager that answers to the step, active or not.
    static Ref<Node> FindTarget(std::string_view stepId);

    bool IsHaveStep(std::string_view stepId) const;

    std::vector<std::string> StepID;
};

} // namespace lk
