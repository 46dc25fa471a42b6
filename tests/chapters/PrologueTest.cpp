/*
 * Plays the opening chapter through its phone thread, tutorial, computer and mailbox, and checks
 * which things can be reached at each point. Most tests first write progress into the save through
 * beforeRoom, so that the play starts at the step in question, and then drive it with a Walker.
 * Those about quitting or lasting progress go on in a second run with Resume, which has only what
 * the first run saved.
 */
#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/controls/TextField.h"
#include "scene/GameRoot.h"
#include "story/phone/Window_Phone.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

using testing::Contains;

class PrologueTest : public RoomTest {
protected:
    // The chapter is chosen in the constructor, before any test body can start a run.
    PrologueTest() { chapter = 0; }

    // The thread has been read and the tutorial skipped.
    static void Prepare(std::initializer_list<const char*> flags = {})
    {
        // Both records are needed to get past the opening; the flags then add the steps a test
        // wants done already.
        GameDataMgr::SavePhoneComplete("P0_000");
        GameDataMgr::SaveDo("SkipGuide");
        for (const char* flag : flags)
            GameDataMgr::SaveDo(flag);
    }
};

TEST_F(PrologueTest, TheFingerLeadsToTheMouseOnItsPadEvenAfterQuittingInTheThread)
{
    PlayIn("", [](Player& player) {
        Walker walker(player);
        walker.WaitUntil([] { return !Player::FindAll("ChatScreen").empty(); }, "the thread");
        // While the thread is open, the room behind it must not be within reach. The run ends
        // here, with the thread unfinished.
        EXPECT_FALSE(Player::FindReachable("Drawer"));
    });
    Resume([](Player& player) {
        Walker walker(player);
        walker.WaitUntil([] { return GameDataMgr::IsDo("P0_000"); }, "the end of the thread");
        walker.Tap("ClosePhone");
        walker.WaitUntil([] { return GameDataMgr::IsDo("UseM0_Item1"); }, "the end of the tutorial");
        EXPECT_TRUE(GameDataMgr::IsDo("StartGuide"));
    });
}

TEST_F(PrologueTest, SkippingTheTutorialLeavesEverythingToBeDoneByHand)
{
    // Only the thread is marked as read. Prepare would also record the skip, and there would be
    // nothing left to tap.
    beforeRoom = [] { GameDataMgr::SavePhoneComplete("P0_000"); };
    PlayIn("", [](Player& player) {
        player.Tap("SkipGuide");
        player.Tap("DialogYes");
        Walker walker(player);
        walker.Tap("M0Room/Screen");
        // A skipped tutorial must not have done its steps on the quiet, so the screen does not
        // lead to the message yet.
        EXPECT_FALSE(Player::FindReachable("Message"));

        WalkOn(walker, 4);
        EXPECT_TRUE(GameDataMgr::IsDo("M0RComputer"));
    });
}

TEST_F(PrologueTest, OnlyTheCodeOpensTheMailboxAndItStaysOpen)
{
    beforeRoom = [] { Prepare({"M0Drawer", "GetM0_Item1", "UseM0_Item1", "M0Login"}); };
    PlayIn("", [](Player& player) {
        Walker walker(player);
        walker.Tap("M0Room/Screen");
        walker.Tap("ReadCode");
        // The return value tells whether the mailbox is there after submitting, so one helper
        // serves wrong and right codes.
        const auto logIn = [&](const char* code) {
            FindIn<TextField>(player, "Form/Code")->SetText(code);
            walker.Tap("Submit");
            return !Player::FindAll("Mailbox").empty();
        };
        // The wrong codes are an empty one, one with a letter in it and one that differs only in
        // its last digit.
        for (const char* wrong : {"", "48073x", "480737"}) {
            EXPECT_FALSE(logIn(wrong)) << wrong;
            EXPECT_THAT(Player::Texts(), Contains(Extension::ToLanguage("T0_5")));
        }
        EXPECT_TRUE(logIn("480736"));
    });
    Resume([](Player& player) {
        // No code is entered in this run, so reaching the first video shows that the login was
        // saved.
        Walker(player).Tap("M0Room/Screen");
        EXPECT_TRUE(Player::FindReachable("Video1"));
        EXPECT_FALSE(Player::FindReachable("Video2"));
    });
}

TEST_F(PrologueTest, AReplayGivesTheInterfaceBackAndLeavesThePhoneUnlocked)
{
    // The phone type is set before the replay starts, so the check at the end shows that playing
    // the chapter again did not change it.
    beforeRoom = [] {
        Prepare();
        GameDataMgr::SetPhoneType(PhoneType::ChatList);
        GameDataMgr::isReview = true;
    };
    PlayIn("", [](Player& player) {
        Walker walker(player);
        EXPECT_TRUE(WalkOn(walker));
        EXPECT_EQ(GameDataMgr::GetPhoneType(), PhoneType::ChatList);
        EXPECT_TRUE(GameRoot::Instance->m_Arrows->IsActive());
    });
}

} // namespace
} // namespace lk
