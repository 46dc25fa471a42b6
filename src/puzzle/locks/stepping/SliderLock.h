#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// What the locks share whose parts slide in grooves: each starts at step 0, where the scene has it.
class SliderLock : public LockBase {
public:
    static void Describe(Class<SliderLock>& c);

protected:
    void OpenInit() override;
    void CloseInit() override;

    // Sends the part to the step that m_MyKey has for it.
    Tween SlidePart(int part, Seconds time);

    std::vector<Ref<Node>> m_MoveTrans;
    // Of one step.
    Vec2 m_Distance{0};

private:
    std::vector<Vec2> m_RegionPos;
};

} // namespace lk
