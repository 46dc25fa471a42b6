#pragma once

#include "puzzle/locks/Outcome.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

namespace lk {

// Stacks of numbered pieces, each listed from the bottom. The top piece of any stack may go onto any other; or, where
// `onLargerOnly` is set as in the Tower of Hanoi, onto an empty stack or a piece with a greater number.
struct TowerBoard {
    struct Lift {
        int from = 0;
        int to = 0;
    };

    std::vector<std::vector<int>> stacks;
    bool onLargerOnly = false;

    bool Fits(int piece, int onto) const
    {
        const std::vector<int>& target = stacks.at(onto);
        return !onLargerOnly || target.empty() || target.back() > piece;
    }

    Outcome TryMove(Lift lift)
    {
        std::vector<int>& source = stacks.at(lift.from);
        if (source.empty() || lift.from == lift.to || !Fits(source.back(), lift.to))
            return Outcome::Refused;
        stacks.at(lift.to).push_back(source.back());
        source.pop_back();
        return Outcome::Moved;
    }

    // The board as a row of `levels` places a stack, each stack bottom first and filled up with -1: the form in
    // which a board is stored.
    std::vector<int> Layout(int levels) const
    {
        std::vector<int> layout(stacks.size() * levels, kEmpty);
        for (std::size_t stack = 0; stack < stacks.size(); ++stack)
            std::ranges::copy(stacks[stack] | std::views::take(levels), layout.begin() + stack * levels);
        return layout;
    }

    // The board of a stored row, or none unless it holds the pieces 0 to `levels` - 1 once each, with nothing above
    // an empty place.
    static std::optional<TowerBoard> FromLayout(std::span<const int> layout, int stackCount, int levels)
    {
        if (std::ssize(layout) != static_cast<std::ptrdiff_t>(stackCount) * levels)
            return std::nullopt;
        TowerBoard board;
        std::vector<bool> seen(levels, false);
        for (int stack = 0; stack < stackCount; ++stack) {
            const std::span<const int> places = layout.subspan(stack * levels, levels);
            const auto top = std::ranges::find(places, kEmpty);
            if (std::any_of(top, places.end(), [](int piece) { return piece != kEmpty; }))
                return std::nullopt;
            std::vector<int>& pieces = board.stacks.emplace_back(places.begin(), top);
            for (const int piece : pieces) {
                if (piece < 0 || piece >= levels || seen[piece])
                    return std::nullopt;
                seen[piece] = true;
            }
        }
        if (std::ranges::count(seen, false) > 0)
            return std::nullopt;
        return board;
    }

    bool operator==(const TowerBoard&) const = default;

    static constexpr int kEmpty = -1;
};

} // namespace lk
