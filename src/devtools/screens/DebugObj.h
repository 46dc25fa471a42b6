#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Lets a button in a scene open the list of free items, in a developer's build only.
class DebugObj : public Component {
public:
    static void Describe(Class<DebugObj>& c) { c.Method("Btn_OpenGoodsList", &DebugObj::Btn_OpenGoodsList); }

    void Btn_OpenGoodsList() const;
};

} // namespace lk
