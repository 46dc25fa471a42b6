#include "bot/solvers/SweetShopSolvers.h"

#include "bot/solvers/Search.h"
#include "bot/solvers/Solvers.h"
#include "chapters/early/backroom/M2SICopperCashBoxLock.h"
#include "chapters/early/backroom/M2SICopperItem.h"
#include "chapters/early/backroom/M2SIJossRotate.h"
#include "chapters/early/backroom/M2SIZodiacLock.h"
#include "chapters/early/courtyard/M2SIFlowerItem.h"
#include "chapters/early/courtyard/M2SITableLock.h"
#include "chapters/early/courtyard/M2SIVaseItem.h"
#include "chapters/early/sweetshop/M2LSSugarFiguresLock.h"
#include "chapters/early/sweetshop/M2SIDoughFigurineLock.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

#include <deque>
#include <limits>

namespace lk {
namespace {

// Holds the button while the breath is below the bubble and lets go while it is above, a frame at a time.
void BlowTheFigures(Player& player, const M2LSSugarFiguresLock& lock)
{
    const Ref<Node> button = lock.GetNode().Find("Hold");
    const Vec2 press = PointerTargets::ScreenBounds(button).Centre();
    constexpr int kMostFrames = 60 * 120;
    bool pressing = false;
    for (int frame = 0; frame < kMostFrames && !lock.IsSolved(); ++frame) {
        const float gap = lock.m_MarkerTrans->AnchoredPosition().y - lock.m_SlidingBlock->AnchoredPosition().y;
        // Leads a little where the bubble is going, since the breath takes a moment to turn.
        const bool wantsUp = gap > 4;
        if (wantsUp && !pressing) {
            player.Press(press);
            pressing = true;
        } else if (!wantsUp && pressing) {
            player.Release();
            pressing = false;
        }
        player.Step();
    }
    if (pressing)
        player.Release();
}

// Swaps each slot's photo into place, left to right.
void HangThePhotos(Player& player, const M2SIDoughFigurineLock& lock)
{
    if (lock.chooseIndex >= 0)
        TapTrigger(player, lock, lock.chooseIndex);
    for (int slot = 0; slot < std::ssize(lock.m_Key) && !lock.IsSolved(); ++slot) {
        if (lock.m_MyKey.at(slot) == lock.m_Key[slot])
            continue;
        const auto from = std::ranges::find(lock.m_MyKey.begin() + slot, lock.m_MyKey.end(), lock.m_Key[slot]);
        TapTrigger(player, lock, slot);
        TapTrigger(player, lock, static_cast<int>(from - lock.m_MyKey.begin()));
    }
}

// Presses the heads in the order of the paw prints, each after the burner has come round.
void PressTheHeads(Player& player, const M2SIJossRotate& lock)
{
    for (const int head : lock.m_Key) {
        player.WaitUntil([&] { return !lock.m_IsAction; }, "the burner to come round");
        TapTrigger(player, lock, head);
    }
}

// The marks of the five coins, and the moves that change them: a quarter turn of a coin, or the swap. A search
// holds a great many of these, so a board is small and needs no heap of its own.
struct CoinMarks {
    static constexpr int kSides = 4;
    static constexpr int kSlots = M2SICopperCashBoxLock::kCoins * kSides;
    static constexpr int kSwap = M2SICopperCashBoxLock::kCoins;

    Outcome TryMove(int move)
    {
        if (move == kSwap) {
            for (int coin = 0; coin < M2SICopperCashBoxLock::kMiddle; ++coin)
                std::swap(marks[SwappedSlots(coin).first], marks[SwappedSlots(coin).second]);
            return Outcome::Moved;
        }
        const auto first = marks.begin() + move * kSides;
        std::ranges::rotate(first, first + kSides - 1, first + kSides);
        return Outcome::Moved;
    }

    // The slot of the outer coin's mark and the middle one's that trade places.
    std::pair<int, int> SwappedSlots(int coin) const
    {
        return {coin * kSides + outerSide[coin], M2SICopperCashBoxLock::kMiddle * kSides + middleSide[coin]};
    }

    // Where one mark would go by the move.
    int SlotAfter(int slot, int move) const
    {
        if (move != kSwap)
            return slot / kSides == move ? move * kSides + (slot + 1) % kSides : slot;
        for (int coin = 0; coin < M2SICopperCashBoxLock::kMiddle; ++coin) {
            const auto [outer, middle] = SwappedSlots(coin);
            if (slot == outer || slot == middle)
                return slot == outer ? middle : outer;
        }
        return slot;
    }

    std::array<std::int8_t, kSlots> marks{};
    std::array<std::int8_t, M2SICopperCashBoxLock::kMiddle> outerSide{};
    std::array<std::int8_t, M2SICopperCashBoxLock::kMiddle> middleSide{};
};

// For each pair of slots, the fewest moves that take one mark from the first to the second. No move brings two marks
// nearer their places by more than one each, so the farthest mark is a true lower bound of the moves left.
std::array<std::array<int, CoinMarks::kSlots>, CoinMarks::kSlots> MovesBetweenSlots(const CoinMarks& board)
{
    std::array<std::array<int, CoinMarks::kSlots>, CoinMarks::kSlots> moves{};
    for (int from = 0; from < CoinMarks::kSlots; ++from) {
        std::ranges::fill(moves[from], std::numeric_limits<int>::max());
        moves[from][from] = 0;
        std::deque<int> next{from};
        while (!next.empty()) {
            const int slot = next.front();
            next.pop_front();
            for (int move = 0; move <= CoinMarks::kSwap; ++move) {
                const int to = board.SlotAfter(slot, move);
                if (moves[from][to] == std::numeric_limits<int>::max()) {
                    moves[from][to] = moves[from][slot] + 1;
                    next.push_back(to);
                }
            }
        }
    }
    return moves;
}

void TurnTheCoins(Player& player, const M2SICopperCashBoxLock& lock)
{
    CoinMarks board;
    CoinMarks goal;
    int slot = 0;
    for (const Ref<M2SICopperItem>& coin : lock.m_M2SICopperItem) {
        if (coin->m_MyKey.size() != CoinMarks::kSides || coin->m_Key.size() != CoinMarks::kSides
            || slot == CoinMarks::kSlots)
            throw Stuck("The coins do not carry four marks each");
        const auto isMark = [](int mark) { return mark >= -1 && mark < 7; };
        if (!std::ranges::all_of(coin->m_MyKey, isMark) || !std::ranges::all_of(coin->m_Key, isMark))
            throw Stuck("A coin carries a mark that its search cannot tell apart");
        for (int side = 0; side < CoinMarks::kSides; ++side, ++slot) {
            board.marks[slot] = static_cast<std::int8_t>(coin->m_MyKey[side]);
            goal.marks[slot] = static_cast<std::int8_t>(coin->m_Key[side]);
        }
    }
    const M2SICopperItem& middle = *lock.m_M2SICopperItem.at(M2SICopperCashBoxLock::kMiddle);
    for (int coin = 0; coin < M2SICopperCashBoxLock::kMiddle; ++coin) {
        board.outerSide[coin] = static_cast<std::int8_t>(lock.m_M2SICopperItem[coin]->m_ChangeKeyIndex.at(0));
        board.middleSide[coin] = static_cast<std::int8_t>(middle.m_ChangeKeyIndex.at(coin));
    }
    // Two marks to a letter, short enough to be kept inside the string.
    const auto keyOf = [](const CoinMarks& at) {
        std::string key;
        for (int pair = 0; pair < CoinMarks::kSlots; pair += 2)
            key += static_cast<char>('A' + (at.marks[pair] + 1) * 8 + at.marks[pair + 1] + 1);
        return key;
    };
    const auto between = MovesBetweenSlots(board);
    const auto movesLeft = [&](const CoinMarks& at) {
        int most = 0;
        for (int from = 0; from < CoinMarks::kSlots; ++from) {
            if (at.marks[from] < 0)
                continue;
            const auto to = std::ranges::find(goal.marks, at.marks[from]);
            if (to == goal.marks.end())
                return std::numeric_limits<int>::max() / 2;
            most = std::max(most, between[from][to - goal.marks.begin()]);
        }
        return std::max(most, at.marks == goal.marks ? 0 : 1);
    };
    const Ref<Node> swap = lock.GetNode().Find("Swap");
    for (const int move : FindMoves(board, EveryTrigger(CoinMarks::kSwap + 1), keyOf, movesLeft)) {
        if (move == CoinMarks::kSwap) {
            WaitUntilStill(player, lock);
            player.Tap(swap);
            WaitUntilStill(player, lock);
        } else {
            TapTrigger(player, lock, move);
        }
    }
}

// The flowers that make each number: the round vases add, the narrow ones take away.
const std::map<int, std::pair<int, int>> kBunches{{8, {5, 3}}, {5, {2, 3}}, {6, {7, 1}}, {2, {6, 4}}};

void FillTheVases(Player& player, const M2SITableLock& table)
{
    const auto wait = [&] {
        player.WaitUntil([&] { return table.m_Flying == 0 && !table.IsMoving(); }, "the flowers");
    };
    const auto pageTo = [&](int vase) {
        const bool right = vase >= 2;
        if (right != table.m_IsRight) {
            player.Tap(table.GetNode().Find(right ? "Table/Left/ToRight" : "Table/Right/ToLeft"));
            player.WaitUntil([&] { return table.m_IsRight == right; }, "the other half");
            player.Wait(500ms);
        }
    };
    // Empties the vases first, so that every flower lies on the table.
    for (int vase = 0; vase < std::ssize(table.m_M2SIVaseItem); ++vase) {
        const M2SIVaseItem& item = *table.m_M2SIVaseItem[vase];
        if (item.m_Mykey[0] == 0 && item.m_Mykey[1] == 0)
            continue;
        pageTo(vase);
        if (table.m_FlowerIndex >= 0)
            TapTrigger(player, table, table.m_FlowerIndex);
        player.Tap(&item.m_VaseButton->GetNode());
        wait();
    }
    std::vector<bool> used(table.m_FlowerItem.size(), false);
    for (int vase = 0; vase < std::ssize(table.m_M2SIVaseItem) && !table.IsSolved(); ++vase) {
        const M2SIVaseItem& item = *table.m_M2SIVaseItem[vase];
        const auto [first, second] = kBunches.at(item.GetValue());
        for (const int petals : {first, second}) {
            int flower = 0;
            while (used.at(flower) || table.m_FlowerItem[flower]->m_Key != petals)
                ++flower;
            used[flower] = true;
            pageTo(vase);
            if (table.m_FlowerIndex != flower)
                TapTrigger(player, table, flower);
            player.Tap(&item.m_VaseButton->GetNode());
            wait();
        }
    }
}

} // namespace

void AddSweetShopSolvers(Solvers& solvers)
{
    solvers.Add(+[](Player& player, const M2LSSugarFiguresLock& lock) { BlowTheFigures(player, lock); });
    solvers.Add(+[](Player& player, const M2SIDoughFigurineLock& lock) { HangThePhotos(player, lock); });
    solvers.Add(+[](Player& player, const M2SIJossRotate& lock) { PressTheHeads(player, lock); });
    solvers.Add(+[](Player& player, const M2SIZodiacLock& lock) { CycleEachTrigger(player, lock); });
    solvers.Add(+[](Player& player, const M2SICopperCashBoxLock& lock) { TurnTheCoins(player, lock); });
    solvers.Add(+[](Player& player, const M2SITableLock& lock) { FillTheVases(player, lock); });
}

} // namespace lk
