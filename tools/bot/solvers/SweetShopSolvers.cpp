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

// The marks of the five coins, and the moves that change them: a quarter turn of a coin, or the swap.
struct CoinMarks {
    static constexpr int kSwap = M2SICopperCashBoxLock::kCoins;

    Outcome TryMove(int move)
    {
        if (move == kSwap) {
            for (int coin = 0; coin < M2SICopperCashBoxLock::kMiddle; ++coin)
                std::swap(marks.at(coin * 4 + outerSide[coin]),
                          marks.at(M2SICopperCashBoxLock::kMiddle * 4 + middleSide[coin]));
            return Outcome::Moved;
        }
        const auto first = marks.begin() + move * 4;
        std::ranges::rotate(first, first + 3, first + 4);
        return Outcome::Moved;
    }

    std::vector<int> marks;
    std::array<int, 4> outerSide{};
    std::array<int, 4> middleSide{};
};

void TurnTheCoins(Player& player, const M2SICopperCashBoxLock& lock)
{
    CoinMarks board;
    std::vector<int> goal;
    for (const Ref<M2SICopperItem>& coin : lock.m_M2SICopperItem) {
        board.marks.insert(board.marks.end(), coin->m_MyKey.begin(), coin->m_MyKey.end());
        goal.insert(goal.end(), coin->m_Key.begin(), coin->m_Key.end());
    }
    const M2SICopperItem& middle = *lock.m_M2SICopperItem.at(M2SICopperCashBoxLock::kMiddle);
    for (int coin = 0; coin < M2SICopperCashBoxLock::kMiddle; ++coin) {
        board.outerSide[coin] = lock.m_M2SICopperItem[coin]->m_ChangeKeyIndex.at(0);
        board.middleSide[coin] = middle.m_ChangeKeyIndex.at(coin);
    }
    const auto keyOf = [](const CoinMarks& at) {
        std::string key;
        for (const int mark : at.marks)
            key += static_cast<char>(mark + 2);
        return key;
    };
    const auto isUnsolved = [&](const CoinMarks& at) { return at.marks != goal; };
    const Ref<Node> swap = lock.GetNode().Find("Swap");
    for (const int move : FindMoves(board, EveryTrigger(CoinMarks::kSwap + 1), keyOf, isUnsolved)) {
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
