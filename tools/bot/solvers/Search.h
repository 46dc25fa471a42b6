#pragma once

#include "bot/Player.h"
#include "puzzle/locks/Outcome.h"

#include <numeric>
#include <queue>
#include <unordered_set>

namespace lk {

// The moves that take a board to its goal. Throws Stuck if there are none.
//  - `board.TryMove(move)` makes a move, or leaves the board as it was and answers Outcome::Refused.
//  - `keyOf(board)` is a string that is the same for boards that need not be told apart.
//  - `distance(board)` is 0 at the goal. If it is 1 everywhere else the way is a shortest one; a real estimate finds a
//    longer one sooner.
template <class Board, class Move>
std::vector<Move> FindMoves(const Board& start, const std::vector<Move>& moves, auto keyOf, auto distance)
{
    struct Visit {
        Board board;
        const Visit* from = nullptr;
        Move move{};
        int depth = 0;
    };
    using Rank = std::pair<int, std::size_t>;

    std::deque<Visit> visits{{start}};
    std::unordered_set<std::string> seen{keyOf(start)};
    std::priority_queue<Rank, std::vector<Rank>, std::greater<>> open;
    open.emplace(0, 0);

    for (bool arrived = distance(start) == 0; !arrived;) {
        if (open.empty())
            throw Stuck("No moves solve this board");
        const Visit& here = visits[open.top().second];
        open.pop();

        Board next = here.board;
        for (const Move& move : moves) {
            if (next.TryMove(move) == Outcome::Refused)
                continue;
            if (seen.insert(keyOf(next)).second) {
                const int left = distance(next);
                open.emplace(here.depth + 1 + left, visits.size());
                visits.push_back({next, &here, move, here.depth + 1});
                if ((arrived = left == 0))
                    break;
            }
            next = here.board;
        }
    }

    std::vector<Move> way;
    for (const Visit* visit = &visits.back(); visit->from; visit = visit->from)
        way.insert(way.begin(), visit->move);
    return way;
}

// The moves of a board that is played by tapping one of `count` triggers.
inline std::vector<int> EveryTrigger(std::size_t count)
{
    std::vector<int> triggers(count);
    std::iota(triggers.begin(), triggers.end(), 0);
    return triggers;
}

// A key made of small numbers.
inline std::string KeyOf(const std::vector<int>& values)
{
    return {values.begin(), values.end()};
}

} // namespace lk
