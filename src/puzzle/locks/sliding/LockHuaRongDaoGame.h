#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/sliding/HeroChess.h"

namespace lk {

// Hua Rong Dao. Generals and soldiers fill a tray of four cells by five, all but two cells. Slide them, a cell at a
// time, until the big piece, Cao Cao, stands at the gate in the middle of the bottom edge.
class LockHuaRongDaoGame : public LockBase {
public:
    static constexpr Cell kGate{1, 3};

    static void Describe(Class<LockHuaRongDaoGame>& c);

    // A piece is let go a cell further.
    Outcome Slide(Ref<HeroChess> piece, Cell step);

    const SlidingBoard& Board() const { return m_Checkerboard; }
    // In the order of the board's blocks.
    const std::vector<Ref<HeroChess>>& Pieces() const { return m_Pieces; }
    int IndexOf(Ref<HeroChess> piece) const;

    Ref<HeroChess> m_CaoCaoHero;

private:
    void InitOnce() override;
    bool IsWon() const override;

    std::vector<Ref<Image>> m_HeroImages;
    std::vector<Ref<HeroChess>> m_Pieces;
    SlidingBoard m_Checkerboard;
};

} // namespace lk
