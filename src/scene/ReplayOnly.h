#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Shows some things only while a finished chapter is replayed, and others only outside a replay: a side road that
// must cost a first play nothing. It sets them when its node wakes.
class ReplayOnly : public Component {
public:
    static void Describe(Class<ReplayOnly>& c);

private:
    void Awake() override;

    std::vector<Ref<Node>> m_InReplay;
    std::vector<Ref<Node>> m_OutsideReplay;
};

} // namespace lk
