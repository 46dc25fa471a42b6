/*
 * Plays through the hint window of a test room by taps and checks what a page costs, what it shows
 * and which pages paging passes over. In most tests beforeRoom stores gold or progress, InAttic
 * runs the body in the room, and Resume runs another body on what the first one saved. Later tests
 * call FillHint and TipsPrefabsBase::InitAll directly, and the last two walk the hint tables of
 * the game's chapters. Test and game share their state through GameDataMgr, so an answer has to be
 * stored before the page that quotes it is filled or drawn.
 */
#include "StoryTest.h"

#include "data/assets/ABMgr.h"
#include "data/config/Tables.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "shell/LanguageMgr.h"
#include "story/hints/HintText.h"
#include "story/hints/TipsPrefabsBase.h"
#include "story/hints/Window_Tips.h"
#include "support/GameTest.h"

#include <set>

namespace lk {
namespace {

class HintTest : public StoryTest {
protected:
    // Compares the lamps as drawn with the answer stored at that moment, so it holds for whatever
    // answer the room has drawn. A flame with alpha above 0 counts as 1 and a transparent one as
    // 0: flames at 1, 0 and 0.5 match a key of 1,0,1. The flames must come in the order of the
    // key.
    static void ExpectTheLocksAnswer(Player& player)
    {
        player.Find("TrunkLamps");
        std::vector<int> lit;
        for (const Ref<Node>& flame : Player::FindAll("TrunkLamps/Flame"))
            lit.push_back(flame->GetComponent<Image>()->Alpha() > 0);
        // GetIntArray gives an optional, so a key that was not stored fails the comparison, even
        // against an empty list of flames.
        EXPECT_EQ(lit, GameDataMgr::GetIntArray("TrunkLockm_Key"));
    }
};

TEST_F(HintTest, PagesAreBoughtInOrderWithGoldAndStayBought)
{
    // Two gold is exactly the price of the second page. A balance of 0 after both pages therefore
    // means that the first was free and the second was paid for once.
    beforeRoom = [] { UseGold(2); };
    InAttic([](Player& player) {
        player.Tap("Hint");
        // The first page is still unbought, so there is no way on, and nothing comes before it.
        EXPECT_FALSE(Player::FindReachable("NextHint") || Player::FindReachable("PreviousHint"));
        player.Tap("GetHint");
        EXPECT_TRUE(Shows("Read the letter."));

        player.Tap("NextHint");
        EXPECT_TRUE(Shows("x2"));
        Snapshot(player, "hint_sealed");
        // Unlike the free page above, a page with a price asks first, so DialogYes has to follow
        // before the balance and the lamps can be checked.
        player.Tap("GetHint");
        Snapshot(player, "hint_confirm");
        player.Tap("DialogYes");
        EXPECT_EQ(Gold(), 0);
        ExpectTheLocksAnswer(player);
        Snapshot(player, "hint");

        // The lamps belong to the second page and have to go when it is left.
        player.Tap("PreviousHint");
        EXPECT_TRUE(Player::FindAll("TrunkLamps").empty());
    });
    Resume([](Player& player) {
        // With this step done the window opens straight on the second page. No gold is left by
        // now, so lamps that show without another GetHint prove that the purchase was saved. The
        // first page was bought too, but its step is done and paging back to it is no longer
        // offered.
        GameDataMgr::SaveDo("C9_Ask");
        player.Tap("Hint");
        ExpectTheLocksAnswer(player);
        EXPECT_FALSE(Player::FindReachable("PreviousHint"));
        player.Tap("CloseHints");

        // Now the steps of both pages are done, and the window says so in place of offering a
        // page.
        GameDataMgr::SaveDo("TrunkLock");
        player.Tap("Hint");
        player.Find("AllSolved");
        EXPECT_FALSE(Player::FindReachable("GetHint"));
    });
}

// A player who went another way has later steps behind her: paging on passes over their pages.
TEST_F(HintTest, PagingPassesOverThePagesOfStepsAlreadyDone)
{
    // The later step is done while the one before it is still open. The gold is there so that a
    // missing NextHint can't be put down to an empty purse.
    beforeRoom = [] {
        UseGold(2);
        GameDataMgr::SaveDo("TrunkLock");
    };
    InAttic([](Player& player) {
        player.Tap("Hint");
        player.Tap("GetHint");
        EXPECT_TRUE(Shows("Read the letter."));
        EXPECT_FALSE(Player::FindReachable("NextHint"));
    });
}

TEST_F(HintTest, WithoutGoldAPageCostsAnAdWatchedToItsEnd)
{
    // UseGold is not called, so the page that cost two gold in the first test is offered for an
    // ad. C9_Ask is done to make the window open on that page.
    beforeRoom = [] { GameDataMgr::SaveDo("C9_Ask"); };
    InAttic([](Player& player) {
        player.Tap("Hint");
        player.Find("GetHint/Ad");
        EXPECT_TRUE(Player::FindAll("HintGold").empty());
        player.Tap("GetHint");
        player.Tap("CloseAd");
        // Leaves time for a late reward to show itself: an ad closed early must not bring the
        // lamps even ten seconds on.
        player.Wait(10s);
        EXPECT_TRUE(Player::FindAll("TrunkLamps").empty());

        // This ad is left to run, with no CloseAd, and has to bring the display.
        player.Tap("GetHint");
        ExpectTheLocksAnswer(player);
    });
}

TEST_F(HintTest, ADeveloperCompletesPagesUpToTheLastAndAFreeOneShowsNoPrice)
{
    UseSettings("developer");
    // Even a balance of 0 makes pages cost gold: the price x2 shows below, whereas the ad test,
    // which leaves this call out, finds no HintGold.
    beforeRoom = [] { UseGold(0); };
    InAttic([](Player& player) {
        player.Tap("Hint");
        // Completing a page marks its step as done and moves on to the next page, which is the one
        // that costs two gold.
        player.Tap("CompleteHint");
        EXPECT_TRUE(GameDataMgr::IsDo("C9_Ask"));
        EXPECT_TRUE(Shows("x2"));
        player.Tap("CompleteHint");
        // The page reached now is free, so the price of the one before must not linger on it.
        EXPECT_FALSE(Shows("x2"));
        player.Tap("CompleteHint");
        player.Tap("CompleteHint");
        player.Find("AllSolved");
    });
}

TEST_F(HintTest, ADisplayThatArrivesAfterItsPageWasLeftIsDropped)
{
    InAttic([](Player& player) {
        player.Tap("Hint");
        // Entering the purchase in the data skips the payment, so paging on to this page asks for
        // its display at once.
        GameDataMgr::_TipData->Buy("9_2");
        player.Tap("GetHint");
        // The picture is then found in this copy, while the display waits for its own bundle.
        Asset::RegisterAB("copy", ABMgr::GetAssetBundle("m9_tip"));
        // From here the display can't be had at once: it has to wait until its bundle is loaded
        // again.
        ABMgr::Unload("m9_tip", false);
        // The click and the close are called directly, one right after the other, so that the page
        // is gone while its display is still loading. Taps through the player could let frames
        // pass and the load finish in between.
        player.Find("NextHint")->GetComponent<Button>()->onClick();
        Window_Tips::GetWindow()->Close();
        Settle(player);
        // Inactive nodes are searched as well, since a display hung under a hidden part of the
        // window would otherwise go unnoticed.
        EXPECT_TRUE(Window_Tips::GetWindow()
                        ->GetNode()
                        .GetComponentsInChildren<TipsPrefabsBase>(Search::IncludeInactive)
                        .empty());
    });
}

TEST_F(HintTest, TextsQuoteAsMuchOfTheAnswerAsIsStored)
{
    InAttic([](Player&) {
        // The answer is stored under key as raw text, so a case can hold one that is too short,
        // empty or out of range. The words are what [num0], [num1] and [word0] must turn into, in
        // that order.
        struct Case {
            std::string hint, key, stored;
            // Text ids, or what shows as it stands.
            std::vector<std::string> words;
        };
        // A placeholder with no matching value must stay as it is. In Hint4_20 the stored 1,9
        // gives "6" for the first number, but 9 yields nothing, so the result is "6;[num1];" and
        // then the text of T4_3_31_1. In Hint3_34_1 the ones of 0,1,0,1 stand at indices 1 and 3,
        // which the two expected ids end in.
        const Case cases[] = {
            {"Hint2_30", "M2SIZodiacLockm_Key", "0,3", {"T2_4_14", "T2_4_17", "[word0]"}},
            {"Hint3_34_1", "M3303PRPuppetLockm_Key", "0,1,0,1", {"T3_Acupoint_1", "T3_Acupoint_3", "[word0]"}},
            {"Hint4_03", "M4SOpenGiftBoxLockm_Key", "2,0,1", {"T4_0_9_1", "T4_0_9_2", "[word0]"}},
            {"Hint4_07", "M4StaircaseLockm_Key", "", {"[num0]", "[num1]", "[word0]"}},
            {"Hint4_20", "M4R1BookLockm_Key", "1,9", {"6", "[num1]", "T4_3_31_1"}},
        };
        // Stored apart from the table, because the loop writes just the one key that each case
        // names.
        GameDataMgr::SaveIntArray("M4ALanternLockm_Key", {2, 5});
        for (const Case& each : cases) {
            GameDataMgr::SaveString(each.key, each.stored);
            std::string expected;
            // GetText hands back what is not a text id unchanged, so "6" and "[num1]" can stand in
            // the same list as real ids.
            for (const std::string& word : each.words)
                expected += LanguageMgr::GetText(word) + ";";
            EXPECT_EQ(FillHint(each.hint, "[num0];[num1];[word0];"), expected);
        }

        // The storeroom door's page can be bought before its room has drawn the bolts (or over a key too short to
        // be one): it draws them then, as the door would, and the door keeps them.
        GameDataMgr::SaveString("M3VRWarehouseDoorLockm_Key", "7");
        // The text is filled before the key is read: it is this call that replaces the single
        // stored 7 by four new values.
        const std::string said = FillHint("Hint3_21_1", "[num0];[num1];[num2];[num3]");
        const std::optional<std::vector<int>> drawn = GameDataMgr::GetIntArray("M3VRWarehouseDoorLockm_Key");
        // An assertion that ends the body here, since the lines below dereference the optional.
        ASSERT_TRUE(drawn);
        // A draw of 4,0,2,2 has to be quoted as "4;0;2;2".
        EXPECT_EQ(said, fmt::format("{}", fmt::join(*drawn, ";")));
        EXPECT_EQ(drawn->size(), 4u);
        EXPECT_TRUE(std::ranges::all_of(*drawn, [](int notch) { return notch >= 0 && notch < 5; }));
        // A second reading must find the stored draw and repeat it, not draw again.
        EXPECT_EQ(FillHint("Hint3_21_1", "[num0];[num1];[num2];[num3]"), said);
    });
}

TEST_F(HintTest, DisplaysDrawTheKeyAndSkipWhatItLacks)
{
    InAttic([](Player&) {
        // Stores the key first, because InitAll reads it while it draws. Each call makes a new
        // copy of the prefab, so nothing drawn for one key is left over for the next.
        const auto draw = [](const std::string& key) {
            GameDataMgr::SaveString("Drawnm_Key", key);
            const Ref<Node> sheet = ABMgr::LoadAsset<Prefab>("m9_tip", "EveryDisplay")->Instantiate();
            TipsPrefabsBase::InitAll(sheet);
            return sheet;
        };
        const auto image = [](Ref<Node> node) { return node->GetComponent<Image>(); };
        // Counts the active nodes below a group. Subtree leaves inactive nodes out and includes
        // the group itself, hence the minus one.
        const auto active = [](Ref<Node> group) { return group->Subtree().size() - 1; };
        // Gives every row four numbers in sequence: row 2 holds 8, 9, 10 and 11.
        for (int row = 0; row < 4; ++row)
            GameDataMgr::SaveIntArray(fmt::format("M4MLanternLockSortKey{}", row),
                                      {row * 4, row * 4 + 1, row * 4 + 2, row * 4 + 3});

        // The first value, 2, turns on Part2 alone in One/Group0 and two parts in Count/Group0.
        // The key has no third value, so Count/Group2 shows nothing.
        const Ref<Node> sheet = draw("2,1");
        EXPECT_TRUE(sheet->Find("One/Group0/Part2")->IsActive());
        EXPECT_EQ(active(sheet->Find("One/Group0")), 1);
        EXPECT_EQ(active(sheet->Find("Count/Group0")), 2);
        EXPECT_EQ(active(sheet->Find("Count/Group2")), 0);
        EXPECT_EQ(image(sheet->Find("Box/Part0"))->GetSprite()->name, "test_lamp");
        EXPECT_EQ(image(sheet->Find("Colour/Part1"))->GetColor(), kBlack);
        EXPECT_EQ(sheet->Find("Move/Part0")->AnchoredPosition().y, 20);
        EXPECT_EQ(sheet->Find("Place/Part2")->AnchoredPosition().x, 0);
        EXPECT_EQ(image(sheet->Find("Show/Part0"))->Alpha(), 0);
        EXPECT_EQ(sheet->Find("Turn/Part0")->Angle(), 180);
        EXPECT_EQ(image(sheet->Find("Spell/Part0"))->GetSprite()->name, "test_flame");
        // Beyond a short key a picture stays as it was made, and is not taken for the first value.
        EXPECT_EQ(image(sheet->Find("Spell/Part2"))->GetSprite()->name, "test_note");
        // Writes one character per word, # for a black one, so that a failure prints the whole
        // pattern. Here the words at indices 2, 3 and 4 are black.
        std::string lit;
        for (const Ref<Node>& word : sheet->Find("Lanterns")->Children())
            lit += image(word)->GetColor() == kBlack ? '#' : '.';
        EXPECT_EQ(lit, "..###...........");

        // Values outside the range are skipped, not clamped: -1 leaves the part unturned, and a
        // first value of 7 has no part in One/Group0, so none shows.
        EXPECT_EQ(draw("-1")->Find("Turn/Part0")->Angle(), 0);
        EXPECT_EQ(active(draw("7,-3,9,4,5")->Find("One/Group0")), 0);
    });
}

// Every page of the game's own chapters has a picture and a text of its own: a page that points nowhere shows a blank.
class GameHintsTest : public GameTest {};

TEST_F(GameHintsTest, EveryPageHasItsPictureAndItsText)
{
    Play([](Player& player) {
        player.Find("Window_Declaration");
        for (int chapter = 0; chapter <= GameDataMgr::kLastChapter; ++chapter) {
            const std::string bundle = fmt::format("m{}_tip", chapter);
            bool loaded = false;
            // The load is asynchronous, and LoadAsset below needs the bundle to be there. The
            // callback writes to a local of this pass of the loop, so the wait must also end
            // before that local goes.
            ABMgr::LoadABAsync(bundle, Unowned([&loaded] { loaded = true; }));
            player.WaitUntil([&loaded] { return loaded; }, bundle);
            // Without this check a chapter with no pages would pass, as the loop below would have
            // nothing to look at.
            EXPECT_FALSE(GameDataMgr::TipConfig().GetChapterTips(chapter).empty()) << chapter;
            for (const TipConfigItem* page : GameDataMgr::TipConfig().GetChapterTips(chapter)) {
                EXPECT_TRUE(ABMgr::LoadAsset<Sprite>(bundle, page->tippicname())) << page->id();
                // GetText returns an id it doesn't know unchanged, so getting the id back means
                // that the text is missing.
                EXPECT_NE(LanguageMgr::GetText(page->tippicname()), page->tippicname()) << page->id();
                // A display is optional: an empty name is allowed, but one that is given must be
                // found.
                if (!page->tipsprefabsname().empty())
                    EXPECT_TRUE(ABMgr::LoadAsset<Prefab>(bundle, page->tipsprefabsname())) << page->id();
            }
        }
    });
}

// A page bought for the answer gives it: in a display, or in words filled from the lock's answer. Only these few say
// the whole answer in their own text.
TEST_F(GameHintsTest, EveryPaidPageGivesItsAnswerAndNoPlaceholderShows)
{
    const std::set<std::string> toldInFull = {"2_29_1"};
    // Every answer that a page reads, but the storeroom door's, which its page draws when it is missing.
    const auto drawEveryKey = [] {
        GameDataMgr::SaveIntArray("M3303PRPuppetLockm_Key", {1, 0, 1, 0, 1, 1, 0, 1});
        GameDataMgr::SaveIntArray("M3303BBeakerLockm_Key", {2, 0, 1});
        GameDataMgr::SaveIntArray("M4SOpenGiftBoxLockm_Key", {2, 0, 3, 1});
        GameDataMgr::SaveIntArray("M4StaircaseLockm_Key", {3, 7, 0, 12, 5, 9, 1, 13, 4, 10, 2, 6, 8, 11});
        GameDataMgr::SaveIntArray("M4R1BookLockm_Key", {3, 1, 4, 0, 2});
        GameDataMgr::SaveIntArray("M2TeaTableLockm_Key", {1, 4, 2, 3});
        GameDataMgr::SaveIntArray("M2PigHeadLockm_Key", {0, 3, 1, 4});
        GameDataMgr::SaveInt("M4MWreathLockIndex", 2);
    };
    Play([&](Player& player) {
        player.Find("Window_Declaration");
        for (int chapter = 2; chapter <= 4; ++chapter) {
            // The chapter is loaded before the keys are stored, so that they go into the data of
            // the chapter under test.
            GameDataMgr::LoadChapterData(chapter, true);
            drawEveryKey();
            // Each language has its own wording, so a placeholder can be misspelt in one and right
            // in the other.
            for (const int language : {LanguageMgr::kEnglish, LanguageMgr::kSimplifiedChinese}) {
                LanguageMgr::SetLanguage(language);
                for (const TipConfigItem* page : GameDataMgr::TipConfig().GetChapterTips(chapter)) {
                    const std::string text = LanguageMgr::GetText(page->tippicname());
                    const std::string shown = FillHint(page->tippicname(), text);
                    // Any bracket left over counts as an unfilled placeholder, so the texts
                    // themselves can't use square brackets.
                    EXPECT_EQ(shown.find('['), std::string::npos) << page->id() << ": " << shown;
                    // If filling changes nothing, the text had no placeholder for the answer. Free
                    // pages are let off, and so are pages with a display, which can give the
                    // answer in the picture.
                    if (page->usegold() >= 1 && page->tipsprefabsname().empty() && !toldInFull.contains(page->id()))
                        EXPECT_NE(shown, text) << page->id() << " gives no answer: " << shown;
                }
            }
        }
    });
}

} // namespace
} // namespace lk
