#pragma once

#include "engine/scene/Component.h"

namespace lk {

// The television of the last scene: the morning news about the demolition. In the bad ending a small figure in red
// stands at the window of 404.
class M4TVOver : public Component {
public:
    static void Describe(Class<M4TVOver>& c) { c.Field("m_BadObject", &M4TVOver::m_BadObject); }

    Ref<Node> m_BadObject;
};

} // namespace lk
