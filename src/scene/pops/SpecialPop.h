#pragma once

#include "scene/GameBase.h"

namespace lk {

class CanvasGroup;

// The layer that the pops of SpecialItemPopMgr lie on.
class SpecialPop : public GameBase {
public:
    static void Describe(Class<SpecialPop>& c);

    static inline Ref<SpecialPop> Instance;

    Ref<Node> popParent;
    Ref<Node> popCloseBtn;
    Ref<CanvasGroup> popMask;

private:
    void Awake() override { Instance = this; }
};

} // namespace lk
