/*
 * Runs a lock of four outer coins around a middle one, with marks on their sides. A tap turns one
 * coin, and Btn_MiddleBlack trades marks between the middle coin and the outer ones. Set-up cuts
 * two flat keys, the present marks and the solution, into one stretch per coin. The starting marks
 * come from turning and trading away from the solution, and m_IsSwapping keeps further moves out
 * while blocks fly.
 */
#include "chapters/early/backroom/M2SICopperCashBoxLock.h"

#include "chapters/early/backroom/M2SICopperItem.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "scene/TouchBlock.h"

namespace lk {
namespace {

constexpr int kScrambleSteps = 20;
constexpr Seconds kFlightTime = 300ms;
constexpr int kMostDraws = 100;

// Where an outer coin meets the middle one: its entry of the key, and the middle coin's.
constexpr std::array<std::pair<int, int>, 4> kMeetings{{{0, 18}, {7, 17}, {10, 16}, {13, 19}}};

} // namespace

void M2SICopperCashBoxLock::Describe(Class<M2SICopperCashBoxLock>& c)
{
    c.Field("m_M2SICopperItem", &M2SICopperCashBoxLock::m_M2SICopperItem);
    c.Field("m_TextSprite", &M2SICopperCashBoxLock::m_TextSprite);
    c.Field("m_MoveParent", &M2SICopperCashBoxLock::m_MoveParent);
    c.Method("Btn_MiddleBlack", &M2SICopperCashBoxLock::Btn_MiddleBlack);
}

// Set-up

void M2SICopperCashBoxLock::RandomInit()
{
    const std::size_t length = static_cast<std::size_t>(kCoins * kSides);
    const int marks = static_cast<int>(m_TextSprite.size());
    const std::optional<Key> saved = GameDataMgr::GetIntArray(m_OperationName + "m_MyKey");
    // With six sprites the values -1 to 5 pass.
    const auto isMark = [marks](int value) { return value >= -1 && value < marks; };
    if (saved && saved->size() == length && std::ranges::all_of(*saved, isMark)) {
        m_MyKey = *saved;
    } else {
        // A saved key of the wrong length or with a mark outside the range is replaced, and the
        // new one is saved at once so that the next visit finds the same marks.
        m_MyKey = RandomMyKey();
        SaveKey("m_MyKey", m_MyKey);
    }
    LockBase::RandomInit();
    for (int coin = 0; coin < kCoins && coin < std::ssize(m_M2SICopperItem); ++coin) {
        // With four sides, coin 2 gets entries 8 to 11 of both keys.
        const auto sides = static_cast<std::size_t>(coin * kSides);
        m_M2SICopperItem[coin]->Init(std::span(m_MyKey).subspan(sides, kSides), std::span(m_Key).subspan(sides, kSides),
                                     m_TextSprite);
    }
}

void M2SICopperCashBoxLock::OpenInit()
{
    for (const Ref<M2SICopperItem>& coin : m_M2SICopperItem) {
        // The solution becomes the arrangement that a reset returns to, so the reset shows the
        // coin solved.
        coin->m_InitKey = coin->m_Key;
        coin->CopperReset();
    }
    LockBase::OpenInit();
}

// Turns one coin by one side, the last mark moving to the front: 1 2 3 4 becomes 4 1 2 3.
void M2SICopperCashBoxLock::MyKeyIndex(Key& key, int coin)
{
    const auto first = key.begin() + coin * kSides;
    std::ranges::rotate(first, first + kSides - 1, first + kSides);
}

// Doing this twice restores the key. The highest entry used is 19, so a shorter key makes at()
// throw.
void M2SICopperCashBoxLock::RatoeIndex(Key& key)
{
    for (const auto& [outer, middle] : kMeetings)
        std::swap(key.at(outer), key.at(middle));
}

M2SICopperCashBoxLock::Key M2SICopperCashBoxLock::RandomMyKey() const
{
    // Turning and trading would run past the end of a shorter key, so it is returned as it is.
    if (m_Key.size() != static_cast<std::size_t>(kCoins * kSides))
        return m_Key;
    Key scrambled = m_Key;
    // Twenty steps can lead back to the solution, so another draw follows. The limit ends the loop
    // for a key that cannot change, such as one with equal marks throughout.
    for (int draw = 0; draw < kMostDraws && scrambled == m_Key; ++draw) {
        scrambled = m_Key;
        for (int step = 0; step < kScrambleSteps; ++step) {
            MyKeyIndex(scrambled, Random::Range(0, kCoins));
            RatoeIndex(scrambled);
        }
    }
    return scrambled;
}

// Moves

Outcome M2SICopperCashBoxLock::Btn_TriggerClick(int coin)
{
    if (m_IsSwapping || coin < 0 || coin >= std::ssize(m_M2SICopperItem))
        return Outcome::Refused;
    Move(m_M2SICopperItem[coin]->CopperDoRotate());
    return Outcome::Moved;
}

void M2SICopperCashBoxLock::Btn_MiddleBlack()
{
    // SwapMarks indexes the coins without a test, so a list that is too short is turned away here.
    if (IsComplete() || m_IsSwapping || std::ssize(m_M2SICopperItem) < kCoins || !AcceptsTap())
        return;
    m_IsSwapping = true;
    Move(SwapMarks());
}

// The four outer coins trade marks with the middle one at once, each pair of blocks flying across.
Routine M2SICopperCashBoxLock::SwapMarks()
{
    TouchBlock block(TouchBlock::Layer::Game);
    M2SICopperItem& middle = *m_M2SICopperItem[kMiddle];
    std::vector<Tween> flights;
    std::vector<std::function<void()>> landings;
    for (int coin = 0; coin < kMiddle; ++coin) {
        M2SICopperItem& outer = *m_M2SICopperItem[coin];
        const int m = middle.m_ChangeIndex.at(coin);
        const int b = outer.m_ChangeIndex.at(0);
        const Ref<Node> middleBlock = middle.m_MoveBlock.at(m);
        const Ref<Node> outerBlock = outer.m_MoveBlock.at(b);

        const auto fly = [this, &flights](const Ref<Node>& from, const Ref<Node>& to) {
            // A copy flies while the block itself waits hidden in its place, so no block has to be
            // moved back.
            const Ref<Node> copy = from->Clone(m_MoveParent);
            copy->SetWorldPosition(from->WorldPosition());
            copy->SetActive(true);
            from->SetActive(false);
            flights.push_back(Move(tween::MoveWorld(copy, to->WorldPosition(), kFlightTime)));
        };
        fly(middleBlock, outerBlock);
        fly(outerBlock, middleBlock);

        int& outerMark = outer.m_MyKey.at(outer.m_ChangeKeyIndex.at(0));
        int& middleMark = middle.m_MyKey.at(middle.m_ChangeKeyIndex.at(coin));
        // The marks trade places before the flight ends; the blocks show it only on landing.
        std::swap(outerMark, middleMark);
        // Both marks are references, but the capture copies their values after the swap, so the
        // landing shows the new ones.
        landings.push_back([&outer, &middle, b, m, outerMark, middleMark, outerBlock, middleBlock] {
            outer.ShowMark(b, outerMark);
            middle.ShowMark(m, middleMark);
            outerBlock->SetActive(true);
            middleBlock->SetActive(true);
        });
    }
    // The flights already run side by side, so waiting for them in turn takes about one flight's
    // time, not the sum.
    for (const Tween& flight : flights)
        co_await flight;
    for (const auto& land : landings)
        land();
    ClearFlights();
    m_IsSwapping = false;
    block.Release();
    Settle(Outcome::Moved);
}

void M2SICopperCashBoxLock::ClearFlights()
{
    if (m_MoveParent)
        RemoveAllChild(m_MoveParent);
}

bool M2SICopperCashBoxLock::IsWon() const
{
    // all_of holds for an empty list, so a lock without coins has to be ruled out first.
    return !m_M2SICopperItem.empty()
           && std::ranges::all_of(m_M2SICopperItem, [](const Ref<M2SICopperItem>& coin) { return coin->IsSolved(); });
}

void M2SICopperCashBoxLock::EqualsLockOpen()
{
    if (IsWon())
        LockOpen();
}

// Reset and Skip have ended the moves by now, so every coin stands still and no block is in flight.
void M2SICopperCashBoxLock::LockReset()
{
    LockBase::LockReset();
    // A swap that was ended midway never reaches its own last lines. Without this the flag would
    // stay set and refuse later moves.
    m_IsSwapping = false;
    ClearFlights();
    for (const Ref<M2SICopperItem>& coin : m_M2SICopperItem)
        coin->CopperReset();
}

void M2SICopperCashBoxLock::LockOpen()
{
    // A skip has to put the coins into the solved position itself; a lock opened by play already
    // shows it.
    if (m_IsSkip && !IsSolved()) {
        m_IsSwapping = false;
        ClearFlights();
        for (const Ref<M2SICopperItem>& coin : m_M2SICopperItem) {
            coin->m_InitKey = coin->m_Key;
            coin->CopperReset();
        }
    }
    LockBase::LockOpen();
}

} // namespace lk
