// Chapter 2's own locks, played in the test chapter before their rooms exist: their rows of the common test, and the
// rules that are theirs alone.

#include "chapters/early/passage4a/HumanHeadMoveLock.h"
#include "engine/ui/graphics/Image.h"
#include "scene/pops/PopMgr.h"
#include "support/LockTest.h"

namespace lk {
namespace {

using testing::ElementsAre;

const std::string kRoom = "M9Keepsakes";

const LockCase kLocks[] = {
    {kRoom, "HumanHeadMoveLock"},
};
INSTANTIATE_TEST_SUITE_P(NightBlock, LockTest, testing::ValuesIn(kLocks), NameOfLock);

// A doll whose taps alone cannot open the lock, because another doll stands away from its answer.
int DollThatCannotOpen(const LockBase& dolls)
{
    for (int doll = 0; doll < 3; ++doll) {
        for (int other = 0; other < 3; ++other) {
            if (other != doll && dolls.m_Key.at(other) != 0)
                return doll;
        }
    }
    throw std::logic_error("the dolls' answer is their start");
}

class NightBlockLocks : public RoomTest {
protected:
    template <class Lock>
    void PlayLock(const std::string& name, const std::type_identity_t<std::function<void(Player&, Lock&)>>& script)
    {
        PlayIn(kRoom, [&](Player& player) { script(player, *OpenLock(player, name).As<Lock>()); });
    }
};

TEST_F(NightBlockLocks, ADollSwingsBetweenTheEndsAndItsStandGrowsWithIt)
{
    PlayLock<HumanHeadMoveLock>("HumanHeadMoveLock", [](Player& player, HumanHeadMoveLock& dolls) {
        const int which = DollThatCannotOpen(dolls);
        const Ref<Image> doll = dolls.m_Triggers.at(which);
        const Vec2 bottom = doll->GetNode().AnchoredPosition();
        const Ref<Node> stand = dolls.m_Triggers.at(which)->GetNode().Parent()->Find("Pillar");
        const float standHeight = stand->SizeDelta().y;

        std::vector<int> heights;
        for (int tap = 0; tap < 9; ++tap) {
            player.Tap(doll);
            player.Wait(500ms);
            heights.push_back(dolls.m_MyKey.at(which));
        }
        EXPECT_THAT(heights, ElementsAre(1, 2, 3, 4, 3, 2, 1, 0, 1));
        EXPECT_FLOAT_EQ(doll->GetNode().AnchoredPosition().y, bottom.y + 40);
        EXPECT_FLOAT_EQ(stand->SizeDelta().y, standHeight + 40);
    });
}

// A doll that was reset on its way down used to go on down, below its stand and for ever.
TEST_F(NightBlockLocks, ADollResetOnItsWayDownRisesAgain)
{
    PlayLock<HumanHeadMoveLock>("HumanHeadMoveLock", [](Player& player, HumanHeadMoveLock& dolls) {
        const int doll = DollThatCannotOpen(dolls);
        const Vec2 bottom = dolls.m_Triggers.at(doll)->GetNode().AnchoredPosition();
        // Up to the top and one back down.
        for (int tap = 0; tap < 5; ++tap) {
            player.Tap(dolls.m_Triggers.at(doll));
            player.Wait(100ms);
        }
        ASSERT_EQ(dolls.m_MyKey.at(doll), 3);
        PressReset(player);
        EXPECT_THAT(dolls.m_MyKey, ElementsAre(0, 0, 0));
        EXPECT_EQ(dolls.m_Triggers.at(doll)->GetNode().AnchoredPosition(), bottom);
        player.Tap(dolls.m_Triggers.at(doll));
        EXPECT_EQ(dolls.m_MyKey.at(doll), 1);
    });
}

// With LATCHKEY_SHOTS set, each close-up and its how-to-play are pictured in English and in Chinese.
TEST_F(NightBlockLocks, EachLockOpensFromItsSpotAndTellsHowToPlayIt)
{
    const std::pair<std::string, std::string> spots[] = {{"Dolls", "HumanHeadMoveLock"}};
    for (const auto& [language, code] : {std::pair{"en", 2}, std::pair{"zh", 1}}) {
        options.language = code;
        PlayIn(kRoom, [&](Player& player) {
            Snapshot(player, fmt::format("M9Keepsakes_{}", language));
            for (const auto& [spot, name] : spots) {
                player.Tap(spot);
                player.Wait(1s);
                ASSERT_TRUE(PopMgr::IsHavePop());
                EXPECT_EQ(PopMgr::GetLasePopBase()->Name(), name);
                Snapshot(player, fmt::format("{}_{}", name, language));
                player.Tap("Window_Main/HowToPlay");
                player.Wait(1s);
                Snapshot(player, fmt::format("{}_{}_rules", name, language));
                player.Tap("DialogOk");
                ClosePop(player);
            }
        });
    }
}

} // namespace
} // namespace lk
