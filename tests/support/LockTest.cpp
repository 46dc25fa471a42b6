/*
 * Puts each LockCase through three tests: the answer opens the lock and pays once, Reset and Skip
 * work during a move, and random input leaves it solvable. A test finds the lock in the open room,
 * opens its pop with OpenLock and hands it to Rewards, which counts the lock's completion calls.
 * Moves come from the row's wrongMove, answers from the bot's solvers. LetItPlayOut stands between
 * a move and a check of its result, and is left out where Reset or Skip has to interrupt the move.
 */
#include "support/LockTest.h"

#include "bot/monkey/Monkey.h"
#include "bot/solvers/Solvers.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/locks/controllers/ComponentReset.h"
#include "puzzle/locks/controllers/ComponentSkip.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/pops/PopMgr.h"

namespace lk {
namespace {

// Longer than any move, blink or unlock.
constexpr Seconds kLongEnough = 2s;

void LetItPlayOut(Player& player)
{
    player.Wait(kLongEnough);
    Settle(player);
}

// Counts how often a lock pays out, also when its room is entered again and the lock is made anew.
class Rewards {
public:
    explicit Rewards(Ref<LockBase> lock) { Watch(lock); }

    void Watch(Ref<LockBase> lock)
    {
        // A lock that is already watched gets no second callback, which would count one reward
        // twice. A new lock adds to the same shared counter, and the callback keeps that counter
        // alive by itself.
        if (lock == m_Lock)
            return;
        m_Lock = lock;
        lock->m_Complete.m_CompleteCall.m_CallBackEvent.Add(Unowned([count = m_Count] { ++*count; }));
    }

    // `now` of them in this run of the game, and just one ever.
    void ExpectPaid(int now) const
    {
        EXPECT_TRUE(m_Lock->IsComplete());
        EXPECT_EQ(*m_Count, now);
        // The bag outlives a restart and the counter does not, so after a restart a solved lock
        // shows 0 calls and still one of each item.
        for (const std::string& item : m_Lock->m_Complete.m_GetItemNames)
            EXPECT_EQ(CountInBag(item), 1) << item;
    }

private:
    Ref<LockBase> m_Lock;
    std::shared_ptr<int> m_Count = std::make_shared<int>(0);
};

// Nothing that a player can do to a solved lock pays again.
void Pester(Player& player, Ref<LockBase> lock)
{
    EXPECT_FALSE(Player::FindReachable("Window_Main/Skip"));
    EXPECT_FALSE(Player::FindReachable("Window_Main/Reset"));
    // Calls the handler directly, since a finger may no longer reach the triggers of a solved
    // lock.
    for (int trigger = 0; trigger < std::ssize(lock->m_Triggers); ++trigger)
        lock->Btn_TouchTriggerClick(trigger);
    LetItPlayOut(player);
}

} // namespace

LockCase::Move LockCase::TapTriggers(std::vector<int> triggers)
{
    return [triggers = std::move(triggers)](Player& player, const LockBase& lock) {
        for (const int trigger : triggers)
            player.Tap(lock.m_Triggers.at(trigger));
    };
}

void LockCase::SpoilOneEntry(Player& player, const LockBase& lock)
{
    // An entry that is right, if there is one: then the tap cannot be the last of the solution.
    std::size_t entry = 0;
    // The last match wins: with the key 1,0,1 and the entries 0,0,0 only entry 1 matches, so
    // trigger 1 is tapped. Without a match entry 0 stays.
    for (std::size_t i = 0; i < lock.m_Key.size(); ++i)
        entry = lock.m_MyKey.at(i) == lock.m_Key[i] ? i : entry;
    player.Tap(lock.m_Triggers.at(entry));
}

LockTest::LockTest()
{
    chapter = GetParam().chapter;
    beforeRoom = [] {
        for (const std::string& item : GetParam().items)
            GameDataMgr::_ChapterData->AddGoodsItem(item);
        for (const std::string& flag : GetParam().flags)
            GameDataMgr::SaveDo(flag);
    };
}

std::string NameOfLock(const testing::TestParamInfo<LockCase>& info)
{
    return info.param.lock;
}

void PrintTo(const LockCase& row, std::ostream* out)
{
    *out << row.room << '/' << row.lock;
}

Ref<LockBase> FindLock(const std::string& name)
{
    const auto locks = PanelMgr::openedPanelBase->GetNode().GetComponentsInChildren<LockBase>(Search::IncludeInactive);
    const auto found = std::ranges::find(locks, name, [](const Ref<LockBase>& lock) { return lock->Name(); });
    // Throws instead of returning an empty Ref, so callers use the result without a check; Play
    // catches Stuck and takes a picture first.
    if (found == locks.end())
        throw Stuck("The room has no closed lock " + name);
    return *found;
}

Ref<LockBase> OpenLock(Player& player, const std::string& name)
{
    const Ref<LockBase> lock = FindLock(name);
    lock->OpenPop();
    LetItPlayOut(player);
    return lock;
}

void PictureEachLock(Player& player, std::span<const std::pair<std::string, std::string>> spots,
                     std::string_view language)
{
    for (const auto& [spot, name] : spots) {
        player.Tap(spot);
        player.Wait(1s);
        // ASSERT leaves only this function; the script that called it runs on.
        ASSERT_TRUE(PopMgr::IsHavePop());
        EXPECT_EQ(PopMgr::GetLasePopBase()->Name(), name);
        Snapshot(player, fmt::format("{}_{}", name, language));
        player.Tap("Window_Main/HowToPlay");
        player.Wait(1s);
        Snapshot(player, fmt::format("{}_{}_rules", name, language));
        player.Tap("DialogOk");
        player.Wait(1s);
        ClosePop(player);
        player.Wait(1s);
    }
}

std::multiset<std::string> LookOf(Ref<Node> root)
{
    // Steps of 1/200 hide rounding noise in positions and colours: 0.5 and 0.501 both become 100.
    const auto round = [](float value) { return std::lround(value * 200); };
    std::multiset<std::string> look;
    for (const Ref<Graphic>& graphic : root->GetComponentsInChildren<Graphic>()) {
        const Ref<Image> image = graphic.As<Image>();
        const Ref<Text> text = graphic.As<Text>();
        const std::string shown = text ? text->GetText() : image && image->GetSprite() ? image->GetSprite()->name : "";
        const Color color = graphic->GetColor();
        if (color.a == 0 || (text && shown.empty()))
            continue;
        const Node& node = graphic->GetNode();
        look.insert(fmt::format("'{}' at {},{} turned {} in {},{},{},{}", shown, round(node.WorldPosition().x),
                                round(node.WorldPosition().y), std::lround(node.WorldAngles().z) % 360, round(color.r),
                                round(color.g), round(color.b), round(color.a)));
    }
    return look;
}

TEST_P(LockTest, OpensOnlyToItsAnswerAndPaysOnce)
{
    const LockCase& row = GetParam();
    PlayIn(row.room, [&](Player& player) {
        const Ref<LockBase> lock = OpenLock(player, row.lock);
        const Rewards rewards(lock);
        Snapshot(player, row.lock + "_1_unsolved");

        row.wrongMove(player, *lock);
        LetItPlayOut(player);
        ASSERT_FALSE(lock->IsSolved());

        Solvers::Solve(player, lock);
        player.Wait(400ms);
        Snapshot(player, row.lock + "_2_opening");
        LetItPlayOut(player);
        Pester(player, lock);
        rewards.ExpectPaid(1);
    });

    // The second run is a restart on the same data folder. With nothing added beforehand, the bag
    // and the flags have to come from the save.
    beforeRoom = [] {};
    PlayIn(row.room, [&](Player& player) {
        // Watched before the pop opens, which is when a board left solved would pay.
        const Rewards rewards(FindLock(row.lock));
        const Ref<LockBase> lock = OpenLock(player, row.lock);
        Snapshot(player, row.lock + "_3_solved");
        Pester(player, lock);
        rewards.ExpectPaid(0);
    });
}

TEST_P(LockTest, ResetsAndSkipsInTheMiddleOfAMove)
{
    const LockCase& row = GetParam();
    PlayIn(row.room, [&](Player& player) {
        const Ref<LockBase> lock = OpenLock(player, row.lock);
        const Rewards rewards(lock);

        // A lock without the button is reset all the same by a tap limit's chat.
        const bool hasButton = static_cast<bool>(lock->GetComponent<ComponentReset>());
        if (hasButton || row.resets) {
            const auto firstLook = LookOf(lock);
            row.wrongMove(player, *lock);
            // There is no wait after the wrong move, so the reset arrives while the lock may still
            // be moving.
            if (hasButton)
                PressReset(player);
            else
                lock->Reset();
            LetItPlayOut(player);
            ASSERT_FALSE(lock->IsSolved());
            if (hasButton && row.resetRestoresLook)
                EXPECT_THAT(LookOf(lock), testing::ContainerEq(firstLook));
        }

        // A second wrong move, so that Skip also comes in the middle of one; a lock without Skip
        // has to take the solver's moves instead.
        row.wrongMove(player, *lock);
        if (lock->GetComponent<ComponentSkip>())
            PressSkip(player);
        else
            Solvers::Solve(player, lock);
        player.WaitUntil([&] { return lock->IsSolved(); }, "the lock to open");
        LetItPlayOut(player);
        rewards.ExpectPaid(1);
    });
}

// `--gtest_random_seed=N` brings another monkey.
TEST_P(LockTest, CanStillBeSolvedAfterAMonkey)
{
    constexpr int kRounds = 5;
    constexpr int kInputsPerRound = 8;
    const LockCase& row = GetParam();
    // The same seed goes to the game and the monkey, so one number sets both; without the flag it
    // is 0 + 1 = 1.
    options.seed = GTEST_FLAG_GET(random_seed) + 1;
    PlayIn(row.room, [&](Player& player) {
        Ref<LockBase> lock = OpenLock(player, row.lock);
        Rewards rewards(lock);
        Monkey monkey(player, *options.seed);
        const auto letMonkeyPlay = [&] {
            monkey.DwellOn(lock);
            monkey.Play(kInputsPerRound);
            Walker(player).CloseWindows();
            // The Ref is empty once the monkey has left the room and its lock is gone. The room is
            // then entered again, and the new lock is watched before OpenLock, so that a reward
            // paid on opening counts too. A lock that is merely closed is opened again.
            if (!lock)
                EnterRoom(player, row.room);
            if (!lock || !lock->GetNode().IsActiveInHierarchy()) {
                if (!lock)
                    rewards.Watch(FindLock(row.lock));
                lock = OpenLock(player, row.lock);
            }
            rewards.Watch(lock);
        };

        for (int round = 0; round < kRounds; ++round)
            letMonkeyPlay();
        if (!lock->IsSolved())
            Solvers::Solve(player, lock);
        // Plays on with a solved lock, to show that further input does not pay again.
        letMonkeyPlay();
        LetItPlayOut(player);
        rewards.ExpectPaid(1);
    });
}

} // namespace lk
