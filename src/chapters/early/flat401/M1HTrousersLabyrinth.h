#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class CanvasGroup;
class M1HTrousersItem;

// A pair of trousers with something lost in the lining. Open the pocket, then work it along the seams to the tear.
class M1HTrousersLabyrinth : public LockBase {
public:
    static void Describe(Class<M1HTrousersLabyrinth>& c);

    void Btn_TouchScale() override;
    void OnClose() override;
    // The lost thing has come to the tear.
    void ReachTear()
    {
        m_IsOut = true;
        Settle(Outcome::Moved);
    }

    // The maze.
    Ref<CanvasGroup> m_Lock;
    Ref<Node> m_TouchButton;
    Ref<M1HTrousersItem> m_M1HTrousersItem;

private:
    void InitOnce() override;
    void LockReset() override;
    bool IsWon() const override { return m_IsOut; }

    void Btn_Bag();
    Sequence NewReveal();

    Ref<Node> m_TrousersTrans;
    // The maze coming or going.
    Sequence m_Reveal;
    bool m_IsOut = false;
};

} // namespace lk
