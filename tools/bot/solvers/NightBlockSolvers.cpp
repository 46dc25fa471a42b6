#include "bot/solvers/NightBlockSolvers.h"

#include "bot/solvers/Search.h"
#include "bot/solvers/Solvers.h"
#include "chapters/early/courtyard/M2_Item13.h"
#include "chapters/early/passage4a/HumanHeadMoveLock.h"

namespace lk {
namespace {

// Pencils can all fall, and then nothing but Reset stands them up again.
void StandThePencils(Player& player, const M2_Item13& pencils)
{
    const auto keyOf = [](const PenBoard& board) { return KeyOf(board.standing); };
    const auto isUnsolved = [&](const PenBoard& board) { return board.standing != pencils.m_Key; };
    const auto way = [&] {
        const PenBoard board = pencils.Board();
        return FindMoves(board, EveryTrigger(board.standing.size()), keyOf, isUnsolved);
    };
    std::vector<int> pens;
    try {
        pens = way();
    } catch (const Stuck&) {
        player.Tap("Window_Main/Reset");
        WaitUntilStill(player, pencils);
        pens = way();
    }
    for (const int pen : pens)
        TapTrigger(player, pencils, pen);
}

} // namespace

void AddNightBlockSolvers(Solvers& solvers)
{
    solvers.Add(StandThePencils);
    solvers.Add(+[](Player& player, const HumanHeadMoveLock& dolls) { CycleEachTrigger(player, dolls); });
}

} // namespace lk
