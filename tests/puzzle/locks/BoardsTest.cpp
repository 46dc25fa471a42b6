// The rules of the boards, without a screen.

#include "bot/solvers/Search.h"
#include "bot/solvers/SlidingSearch.h"
#include "puzzle/locks/sliding/MazeBoard.h"
#include "puzzle/locks/sliding/TileBoard.h"
#include "puzzle/locks/stepping/ShuttleBoard.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

using testing::ElementsAre;

// A A . b
// A A . b
// c . . .
SlidingBoard SmallTray()
{
    // The blocks a, b and c of the drawing are 0, 1 and 2. Block 1 moves only up and down, and
    // block 2 gives just its cell, so it takes the default size of one cell.
    return {{4, 3}, {{{0, 0}, {2, 2}}, {.cell = {3, 0}, .size = {1, 2}, .movesSideways = false}, {{0, 2}}}};
}

TEST(SlidingBoard, BlocksStopAtEdgesAtEachOtherAndAcrossTheirAxis)
{
    // Block 0 goes right once before it meets block 1, and not down, because block 2 lies under
    // its left half. Block 1 cannot go left even though column 2 is free. The last slide has a
    // step of two cells, which is no slide at all.
    const std::pair<Slide, int> reaches[] = {
        {{0, Grid::kRight}, 1}, {{0, Grid::kDown}, 0}, {{0, Grid::kLeft}, 0},  {{1, Grid::kLeft}, 0},
        {{1, Grid::kDown}, 1},  {{2, Grid::kUp}, 0},   {{2, Grid::kRight}, 3}, {{2, {2, 0}}, 0},
    };
    for (const auto& [slide, reach] : reaches) {
        // A fresh tray for each slide: Reach foretells the number of moves, and repeating TryMove
        // until it is refused must count the same.
        SlidingBoard board = SmallTray();
        EXPECT_EQ(board.Reach(slide), reach);
        int moves = 0;
        while (board.TryMove(slide) == Outcome::Moved)
            ++moves;
        EXPECT_EQ(moves, reach);
    }
}

TEST(SlidingBoard, TheSearchFindsTheFewestSlidesOrSaysThereAreNone)
{
    EXPECT_EQ(FindSlides(SmallTray(), {{0, {{0, 0}}}}).size(), 0u);
    // A goal lists cells of which one will do. Block 0 goes right and then down to {1, 1}, and
    // block 2 goes up to {0, 1} or right to {3, 2}: three slides either way.
    EXPECT_EQ(FindSlides(SmallTray(), {{0, {{1, 1}}}, {2, {{3, 2}, {0, 1}}}}).size(), 3u);
    // Block 0 would need rows 0 and 1 of column 3, but block 1 is two high in a column of three
    // rows and covers row 1 wherever it stands.
    EXPECT_THROW(FindSlides(SmallTray(), {{0, {{2, 0}}}}), Stuck);
}

TEST(TileBoard, ATileTakesTheFirstEmptyNeighbourAndNeverWrapsRound)
{
    // Here 0 is an empty cell and -1 is neither a tile nor empty, so it can be neither moved nor
    // entered. From cell 4 the tries go right to 5, then left to 3. In the fifth case the tile in
    // cell 2 ends its row, and the empty cell 3 begins the next, so it is no neighbour.
    const struct {
        std::vector<int> cells;
        int tapped;
        std::optional<int> target;
    } cases[] = {
        {{0, 0, 0, 0, 1, 0, 0, 0, 0}, 4, 5},   {{0, 0, 0, 0, 1, -1, 0, 0, 0}, 4, 3},
        {{0, 2, 0, 3, 1, 4, 0, 0, 0}, 4, 0},   {{1, 2, 3, 4, 0, 5, 6, 7, 8}, 0, 4},
        {{1, 2, 3, 0, 4, 5, 6, 7, 8}, 2, {}},  {{1, 2, 3, 4, 0, 0, 6, 7, 8}, 4, {}},
        {{-1, 0, 3, 4, 1, 5, 6, 7, 8}, 0, {}},
    };
    for (const auto& [cells, tapped, target] : cases) {
        TileBoard board{cells, TileBoard::KingSteps({3, 3}), 0};
        EXPECT_EQ(board.Target(tapped), target) << testing::PrintToString(cells);
        EXPECT_EQ(board.TryMove(tapped), target ? Outcome::Moved : Outcome::Refused);
        if (target)
            EXPECT_EQ(board.cells[*target], cells[tapped]);
    }
}

// Tiles numbered from 0, with -1 for an empty cell, in a row 0 - 1 - 2, and 3 under 1 but walled off from it.
TEST(TileBoard, ADraggedTileStepsOnlyAlongAnOpenWayIntoAnEmptyCell)
{
    const TileBoard::Neighbours ways{{1}, {0, 2}, {1}, {}};
    // Steps to 7 or -1 and from 9 name cells that do not exist. They must be refused like a wall,
    // before they are used as an index.
    const struct {
        std::vector<int> cells;
        TileBoard::Step step;
        bool moves;
    } cases[] = {
        {{0, -1, 1, -1}, {0, 1}, true},   {{0, -1, 1, -1}, {2, 1}, true},  {{-1, 0, 1, -1}, {1, 0}, true},
        {{-1, 0, 1, -1}, {1, 3}, false},  {{-1, 0, 1, -1}, {1, 2}, false}, {{-1, 0, 1, -1}, {0, 1}, false},
        {{0, -1, 1, -1}, {0, 2}, false},  {{0, -1, 1, -1}, {0, 7}, false}, {{0, -1, 1, -1}, {-1, 0}, false},
        {{0, -1, -1, -1}, {9, 1}, false},
    };
    for (const auto& [cells, step, moves] : cases) {
        TileBoard board{cells, ways, -1};
        EXPECT_EQ(board.TryMove(step), moves ? Outcome::Moved : Outcome::Refused)
            << testing::PrintToString(cells) << " " << step.from << " to " << step.to;
        if (moves)
            EXPECT_EQ(board.cells[step.to], cells[step.from]);
        else
            EXPECT_EQ(board.cells, cells);
    }
}

// Tokens numbered from 0, with -1 for the empty slot, whose neighbours the scene lists: 0 - 1 - 2, and 3 under 1.
TEST(TileBoard, ListedNeighboursAreTheOnlyWaysAndAreTriedInTheirOrder)
{
    // Each string lists one cell's neighbours as digits: cell 1 has 0, 2 and 3. With both 2 and 3
    // empty the token goes to 2, which is listed first.
    const std::vector<std::string> ways{"1", "023", "1", "1"};
    const struct {
        std::vector<int> cells;
        int tapped;
        std::optional<int> target;
    } cases[] = {
        {{0, -1, 1, 2}, 0, 1}, {{0, -1, 1, 2}, 3, 1},  {{-1, 0, 1, 2}, 2, {}},
        {{-1, 0, 1, 2}, 1, 0}, {{1, 0, -1, -1}, 1, 2}, {{1, 0, 2, -1}, 0, {}},
    };
    for (const auto& [cells, tapped, target] : cases)
        EXPECT_EQ((TileBoard{cells, TileBoard::Listed(ways), -1}.Target(tapped)), target)
            << testing::PrintToString(cells);
}

TEST(MazeBoard, AGapInTheOuterWallLeadsNowhere)
{
    const std::vector<MazePointInfo> open(4, {{true, true, true, true}});
    MazeBoard board{{2, 2}, open, 1};
    // The ball starts in cell 1, top right. Direction 3 leads off the board and is refused
    // although that side is open; direction 1 leads down a row of two cells, 1 + 2 = 3.
    EXPECT_EQ(board.TryMove(3), Outcome::Refused);
    EXPECT_EQ(board.TryMove(1), Outcome::Moved);
    EXPECT_EQ(board.now, 3);
}

TEST(ShuttleBoard, OnePartAtItsEndTurnsThemAllRound)
{
    ShuttleBoard board{{0, 0}, 2};
    std::vector<int> seen;
    // Part 0 reaches the top, 2, on the third move, and that turns both parts: part 1 then goes
    // down from 1 to 0 without having been at the top. Its arrival at 0 turns both upwards again.
    for (const int part : {1, 0, 0, 0, 1, 1, 0}) {
        board.TryMove(part);
        seen.push_back(board.heights[part]);
    }
    EXPECT_THAT(seen, ElementsAre(1, 1, 2, 1, 0, 1, 2));
}

} // namespace
} // namespace lk
