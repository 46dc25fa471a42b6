/*
 * Solves locks whose pieces trade places in pairs, tapping two at a time until the current order
 * matches the wanted one. SwapIntoOrder gets the lock's own key and choice by reference, so it
 * sees what each tap has changed. Three solvers read the wanted order straight from the lock,
 * while SolveNumbers has ArrangeAs work it out from an answer text.
 */
#include "bot/solvers/BoardSolvers.h"
#include "puzzle/locks/swapping/ChooseExchangeLock.h"
#include "puzzle/locks/swapping/ExchangeChooseSpriteBase.h"
#include "puzzle/locks/swapping/LockExchangeBrick.h"
#include "puzzle/locks/swapping/LockSwapBase.h"

namespace lk {
namespace {

// Puts the numbers in an order that reads as the text, if there is one.
bool ArrangeAs(std::span<int> numbers, std::string_view text)
{
    // A failed try is swapped back, so the caller can test its next answer on the same numbers.
    // With 1, 12 and the text 121, leading with 1 leaves 21, which 12 cannot start, so 12 goes
    // first.
    for (int& candidate : numbers) {
        std::swap(numbers.front(), candidate);
        const std::string digits = std::to_string(numbers.front());
        if (text.starts_with(digits) && ArrangeAs(numbers.subspan(1), text.substr(digits.size())))
            return true;
        std::swap(numbers.front(), candidate);
    }
    return numbers.empty() && text.empty();
}

void SolveNumbers(Player& player, const LockSwapBase& lock)
{
    LockBase::Key order = lock.m_MyKey;
    for (const std::string& answer : lock.m_Keys) {
        if (ArrangeAs(order, answer))
            return SwapIntoOrder(player, lock, lock.m_MyKey, lock.m_NowSelect, order);
    }
}

void SolveTiles(Player& player, const ChooseExchangeLock& lock)
{
    SwapIntoOrder(player, lock, lock.m_MyKey, lock.chooseIndex, lock.m_Key);
}

void SolveMasks(Player& player, const ExchangeChooseSpriteBase& lock)
{
    SwapIntoOrder(player, lock, lock.m_MyKey, lock.m_ChooseIndex, lock.m_Key);
}

void SolveBricks(Player& player, const LockExchangeBrick& lock)
{
    SwapIntoOrder(player, lock, lock.key, lock.m_NowSelect, lock.TrueKey);
}

} // namespace

void SwapIntoOrder(Player& player, const LockBase& lock, const LockBase::Key& values, const int& chosen,
                   const LockBase::Key& order)
{
    // A choice left standing would pair with the first tap below.
    if (chosen >= 0)
        TapTrigger(player, lock, chosen);
    for (int place = 0; place < std::ssize(order); ++place) {
        if (values.at(place) == order[place])
            continue;
        // Searching from this place on keeps duplicates already settled where they are. From 2, 0,
        // 1 to 0, 1, 2 it taps 0 and 1, then 1 and 2.
        const auto wanted = std::find(values.begin() + place, values.end(), order[place]) - values.begin();
        if (wanted == std::ssize(values))
            throw Stuck(fmt::format("{} holds no {} to bring to place {}", lock.Name(), order[place], place));
        TapTrigger(player, lock, place);
        TapTrigger(player, lock, static_cast<int>(wanted));
    }
}

void AddSwappingSolvers(Solvers& solvers)
{
    solvers.Add(SolveNumbers);
    solvers.Add(SolveTiles);
    solvers.Add(SolveMasks);
    solvers.Add(SolveBricks);
}

} // namespace lk
