/*
 * Builds a board from the pieces found under the node and judges their slides on it. m_Pieces and
 * the board's blocks share one order, so IndexOf turns a piece into its block.
 */
#include "puzzle/locks/sliding/LockHuaRongDaoGame.h"

#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Grid kTray{4, 5};

} // namespace

void LockHuaRongDaoGame::Describe(Class<LockHuaRongDaoGame>& c)
{
    c.Field("m_CaoCaoHero", &LockHuaRongDaoGame::m_CaoCaoHero);
    c.Field("m_HeroImages", &LockHuaRongDaoGame::m_HeroImages);
}

void LockHuaRongDaoGame::InitOnce()
{
    m_Pieces = GetNode().GetComponentsInChildren<HeroChess>(Search::IncludeInactive);
    std::vector<SlidingBlock> blocks;
    for (const Ref<HeroChess>& piece : m_Pieces)
        blocks.push_back(piece->Block());
    m_Checkerboard = SlidingBoard(kTray, std::move(blocks));
    LockBase::InitOnce();
}

bool LockHuaRongDaoGame::IsWon() const
{
    // The board is asked, not the piece, whose own cell changes only after Slide has returned.
    return m_Checkerboard.CellOf(IndexOf(m_CaoCaoHero)) == kGate;
}

Outcome LockHuaRongDaoGame::Slide(Ref<HeroChess> piece, Cell step)
{
    const Outcome outcome = m_Checkerboard.TryMove({IndexOf(piece), step});
    Settle(outcome);
    return outcome;
}

int LockHuaRongDaoGame::IndexOf(Ref<HeroChess> piece) const
{
    return static_cast<int>(std::ranges::find(m_Pieces, piece) - m_Pieces.begin());
}

} // namespace lk
