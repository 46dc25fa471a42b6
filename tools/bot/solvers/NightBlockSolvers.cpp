#include "bot/solvers/NightBlockSolvers.h"

#include "bot/solvers/Search.h"
#include "bot/solvers/Solvers.h"
#include "chapters/early/courtyard/M2_Item13.h"
#include "chapters/early/passage4a/HumanHeadMoveLock.h"
#include "chapters/early/sweetshop/M2LSOthelloLock.h"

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

// Whether a half-filled board can still come right: no rule broken yet, and no line with more than half of a colour.
bool MayComeRight(const TwoColourBoard& board)
{
    for (int line = 0; line < board.LineCount(); ++line) {
        const std::vector<int> values = board.Line(line);
        const auto half = static_cast<std::ptrdiff_t>(values.size() / 2);
        if (std::ranges::count(values, 1) > half || std::ranges::count(values, 2) > half)
            return false;
    }
    return board.OffendingLines().empty();
}

// Colours the open squares one by one, going back where a square fits neither colour.
bool Fill(TwoColourBoard& board, std::size_t from)
{
    const auto empty = std::find(board.cells.begin() + static_cast<std::ptrdiff_t>(from), board.cells.end(), 0);
    if (empty == board.cells.end())
        return true;
    for (const int colour : {1, 2}) {
        *empty = colour;
        if (MayComeRight(board) && Fill(board, static_cast<std::size_t>(empty - board.cells.begin())))
            return true;
    }
    *empty = 0;
    return false;
}

void FillTheBoard(Player& player, const M2LSOthelloLock& lock)
{
    TwoColourBoard board = lock.Board();
    for (std::size_t cell = 0; cell < board.cells.size(); ++cell) {
        if (!board.fixed[cell])
            board.cells[cell] = 0;
    }
    if (!Fill(board, 0))
        throw Stuck("The given tops allow no filled board");
    for (int cell = 0; cell < std::ssize(board.cells); ++cell) {
        while (!lock.IsSolved() && lock.m_MyKey.at(cell) != board.cells[cell])
            TapTrigger(player, lock, cell);
    }
    WaitUntilStill(player, lock);
}

} // namespace

void AddNightBlockSolvers(Solvers& solvers)
{
    solvers.Add(StandThePencils);
    solvers.Add(FillTheBoard);
    solvers.Add(+[](Player& player, const HumanHeadMoveLock& dolls) { CycleEachTrigger(player, dolls); });
}

} // namespace lk
