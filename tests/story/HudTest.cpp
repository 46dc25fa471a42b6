/*
 * Checks the buttons of the main window in the test room: the skip with its price, a lock's own
 * buttons, the phone that becomes a lens, and the icons that move to draw attention. The tests tap
 * as a player would but set the scene by calling Window_Main, GameBase or GameDataMgr directly.
 * The icon tests read scale and angle after set waits, so they depend on the length of the
 * animations.
 */
#include "StoryTest.h"

#include "scene/GameRoot.h"
#include "story/hud/Window_Main.h"

namespace lk {
namespace {

using HudTest = StoryTest;

TEST_F(HudTest, SkipTakesGoldOnlyForASkipThatHappens)
{
    beforeRoom = [] { UseGold(3); };
    InAttic([](Player& player) {
        Window_Main& hud = *Window_Main::m_Instance;
        // With an empty action there is nothing to skip, so the tap must not even ask for the
        // gold.
        hud.ShowSkipBtn(1, {});
        player.Tap("Skip");
        EXPECT_FALSE(Player::FindReachable("DialogYes"));

        int skips = 0;
        // The price equals the whole balance. DialogNo leaves 3, the first DialogYes leaves 0, and
        // the second can't be paid, so it opens the store and the count stays at 1.
        hud.ShowSkipBtn(3, Unowned([&] { ++skips; }));
        player.Tap("Skip");
        player.Tap("DialogNo");
        EXPECT_EQ(Gold(), 3);

        player.Tap("Skip");
        player.Tap("DialogYes");
        EXPECT_TRUE(Shows("0"));

        player.Tap("Skip");
        player.Tap("DialogYes");
        WaitFor(player, "Not enough gold");
        player.Find("Window_Store");
        EXPECT_EQ(skips, 1);
        EXPECT_EQ(Gold(), 0);
    });
}

TEST_F(HudTest, ALocksButtonsExplainAndComeAndGoWithIt)
{
    InAttic([](Player& player) {
        player.Tap("Trunk");
        player.Wait(1s);
        Snapshot(player, "lock");
        player.Tap("HowToPlay");
        EXPECT_TRUE(Shows("Light all the lamps."));
        Snapshot(player, "dialog");
        player.Tap("DialogOk");
        ClosePop(player);
        for (const char* button : {"Skip", "Reset", "HowToPlay"})
            EXPECT_FALSE(Player::FindReachable(button)) << button;
    });
}

TEST_F(HudTest, TheLensButtonTogglesButNotWhileASceneIsPlaying)
{
    InAttic([](Player& player) {
        // Touch is switched off by hand, as while a scene plays. The button can still be tapped
        // but must not switch the lens.
        GameBase::SetCanTouch(false);
        player.Tap("Phone");
        EXPECT_FALSE(GameRoot::Instance->m_IsMindVision);
        GameBase::SetCanTouch(true);
        for (const bool on : {true, false}) {
            player.Tap("Phone");
            EXPECT_EQ(GameRoot::Instance->m_IsMindVision, on);
        }
    });
}

TEST_F(HudTest, AReplayOfAnEarlyChapterHasThePhoneAgain)
{
    InAttic([](Player& player) {
        player.Find("LensIcon");
        GameDataMgr::isReview = true;
        GameDataMgr::LoadChapterData(1);
        // The icon is chosen here, so the review flag and the chapter have to be set first.
        Window_Main::m_Instance->InitBagInfo();
        player.Find("PhoneIcon");
        player.Tap("Phone");
        player.Find("Window_Phone");
    });
}

TEST_F(HudTest, TheHintButtonWigglesAfterAMinuteWithoutAVisit)
{
    InAttic([](Player& player) {
        const Ref<Node> icon = player.Find("Hint/Icon");
        // Measures the time until the icon has grown by more than one percent. The limit of 70
        // seconds leaves ten beyond the expected minute.
        const auto timeToWiggle = [&] {
            const auto start = Clock::Now();
            player.WaitUntil([&] { return icon->LocalScale().x > 1.01f; }, "the wiggle", 70s);
            return (Clock::Now() - start).count();
        };
        // These ten seconds show that a visit starts the count afresh: if it didn't, the wiggle
        // would come after about 50 seconds, not 60.
        player.Wait(10s);
        player.Tap("Hint");
        player.Tap("CloseHints");
        EXPECT_NEAR(timeToWiggle(), 60, 0.5);
        // The wiggle is over by now and the icon is upright again. The next minute runs from about
        // here: counted from the start of the wiggle, it would measure only some 55.5 seconds.
        player.Wait(4.5s);
        EXPECT_NEAR(DeltaDegrees(0, icon->Angle()), 0, 0.01);
        EXPECT_NEAR(timeToWiggle(), 60, 0.5);
    });
}

TEST_F(HudTest, ThePhoneShakesForAsLongAsItHasNewsAndThenRestsUpright)
{
    InAttic([](Player& player) {
        const Ref<Node> icon = player.Find("Phone/Icon");
        const Vec3 rest = icon->LocalScale();
        // The second round has to end at the same angle and scale as the first, so a shake can't
        // leave a small error that adds up.
        for (int news = 0; news < 2; ++news) {
            SCOPED_TRACE(news);
            GameDataMgr::SetPhoneShake(true);
            player.Wait(400ms);
            EXPECT_GT(icon->Angle(), 10);
            EXPECT_LT(icon->Angle(), 30);
            GameDataMgr::SetPhoneShake(false);
            player.Wait(1s);
            EXPECT_EQ(icon->Angle(), 0);
            EXPECT_EQ(icon->LocalScale(), rest);
        }
    });
}

} // namespace
} // namespace lk
