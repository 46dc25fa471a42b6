#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class AnimBase;
class AnimatorBase;
class Image;

// The paper prayer figures on Granny He's altar. Tap a figure and the lighter goes to it; the figure burns away as
// an offering. Burn them all, in any order.
//
// The key holds 1 for each figure burnt; the answer holds the animator state that burns each, which is also the value
// that it must reach.
class M4APrayLock : public LockBase {
public:
    static void Describe(Class<M4APrayLock>& c);

    void LockReset() override;

    bool IsAction() const { return m_IsAction; }

protected:
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int figure) override;

private:
    Routine Burn(int figure);
    void ShowState();
    void ShowLit(int figure, bool lit);

    std::vector<Ref<AnimatorBase>> m_PrayAnim;
    std::vector<Ref<Image>> m_MainPray;
    Ref<AnimBase> m_LighterAnim;
    // What shows a figure lit, here and in the room: entry j stands for figure j modulo the number of figures.
    std::vector<Ref<Node>> m_LitPray;
    bool m_IsAction = false;
};

} // namespace lk
