#pragma once

#include "scene/ComponentBase.h"

namespace lk {

// The base of what the player taps, drags or scratches. One that is done shows its result when its room opens.
class OperationBase : public ComponentBase {
public:
    static void Describe(Class<OperationBase>& c);

    void ComponentInit() override;

    std::vector<Ref<GameBase>> m_AfterInit;
};

} // namespace lk
