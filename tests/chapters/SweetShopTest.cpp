// Chapter 2: the street before the sweet shop, the back of the shop and the courtyard.

#include "bot/walk/Walker.h"
#include "chapters/early/flat404/M1404DBSideDishLock.h"
#include "data/config/TaskData.h"
#include "data/records/ChapterUserData.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "shell/LanguageMgr.h"
#include "story/bag/Bag.h"
#include "support/LockTest.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

using testing::Contains;

// This name serves both to enter the room through PlayIn and to be compared with Walker::Room()
// after a way back, so it has to match the room's own name exactly.
const std::string kStreet = "M2LollipopShop";

class SweetShopTest : public RoomTest {
protected:
    // The chapter is set in the constructor, so it is in place before a test body calls PlayIn.
    // What differs between tests goes into beforeRoom instead.
    SweetShopTest() { chapter = 2; }
};

// What a tap says: a line in the top banner, or a dialogue.
struct Answer {
    // The path of the node to tap; it also labels the trace and the wait, so a failure names the
    // spot.
    const char* node;
    // The language key of the expected banner line. Null means that a dialogue is expected
    // instead.
    const char* tip;
};

// Tells whether the answer is on the screen at this moment. It waits for nothing itself, so
// callers poll it through WaitUntil. For a null tip any chat window will do: which dialogue it
// holds is not compared.
bool Says(const Answer& answer)
{
    if (answer.tip) {
        const auto texts = Player::Texts();
        // The key is looked up in the current language on each call, and the whole text must be
        // equal; a longer text that merely contains the line does not count.
        return std::ranges::find(texts, LanguageMgr::GetText(answer.tip)) != texts.end();
    }
    return !Player::FindAll("Window_Chat").empty();
}

// Taps each, and waits until it has said its line.
void HearEach(Player& player, std::span<const Answer> answers)
{
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.node);
        player.Tap(answer.node);
        player.WaitUntil([&] { return Says(answer); }, answer.node);
        // The view comes to rest before the next tap. A banner or chat still up from this answer
        // could otherwise satisfy Says for a later entry that expects the same thing, before its
        // own tap had any effect.
        Settle(player);
    }
}

TEST_F(SweetShopTest, EverythingInTheStreetSaysSomethingEveryTimeItIsTapped)
{
    const Answer answers[]{
        {"Lanterns", "T2_3_5"}, {"Sign", "T2_3_13"},        {"ShopWindow", "T2_3_12"}, {"ShopDoor", "T2_3_1"},
        {"Fog", "T2_3_2"},      {"Firecrackers", "T2_3_4"}, {"Bathhouse", "T2_3_3"},
    };
    PlayIn(kStreet, [&](Player& player) {
        EXPECT_TRUE(GameDataMgr::IsDo("C2_002")) << "the street speaks when she arrives";
        // The second round is what shows that no line is spent by its first tap: seven spots,
        // tapped twice, give fourteen answers.
        for (int time = 0; time < 2; ++time) {
            HearEach(player, answers);
        }
    });
}

TEST_F(SweetShopTest, TheChessTableGivesItsCoinOnceAndThenSaysItIsDone)
{
    PlayIn(kStreet, [](Player& player) {
        Walker walker(player);
        walker.Tap("ChessTable");
        // Opening the table must not solve it, or the reward checked below would say nothing about
        // the puzzle.
        EXPECT_FALSE(GameDataMgr::IsDo("M2LSChessLock")) << "it starts unsolved";
        walker.Solve("M2LSChessLock");
        Settle(player);
        EXPECT_EQ(CountInBag("M2_Item1"), 1);
        // Solving swaps the nodes: ChessTable can no longer be reached, and ChessDone takes the
        // taps in its place with a line of its own.
        EXPECT_FALSE(Player::FindReachable("ChessTable"));
        player.Tap("ChessDone");
        walker.WaitUntil([] { return Says({"ChessDone", "T2_3_8"}); }, "the table's line", 5s);
    });
}

TEST_F(SweetShopTest, TheBackOfTheShopSpeaksAndItsToysGiveTheMaltoseTheSugarAndTheDrawing)
{
    // Books has to stay last. Its view is still open when HearEach returns, and the texts read
    // below come from it.
    const Answer answers[]{
        {"Jars", "T2_4_1"},
        {"Books", "T2_4_2"},
    };
    PlayIn("M2LollipopShopInside", [&](Player& player) {
        EXPECT_TRUE(GameDataMgr::IsDo("C2_005"));
        HearEach(player, answers);
        Walker walker(player);
        // The books open on their covers, and Qiao Lin's name there is the word of her tin.
        const auto texts = Player::Texts();
        // The name is compared as a literal and not through LanguageMgr, so the cover must show
        // exactly these letters, capitals included.
        EXPECT_NE(std::ranges::find(texts, "QIAO LIN"), texts.end());
        walker.ClosePop();
        // Checked before the tin is touched, so that the tap on Sugar further down proves the lock
        // was what kept it out of reach.
        EXPECT_FALSE(Player::FindReachable("Sugar")) << "the sugar is shut in Qiao Lin's tin";
        walker.Tap("SweetTin");
        walker.Solve("M2SISweetTinLock");
        Settle(player);
        // Opening the tin only uncovers the sugar; it is picked up by a tap of its own.
        walker.Tap("Sugar");
        walker.Tap("LacquerBox");
        EXPECT_FALSE(GameDataMgr::IsDo("M2SILotusLock")) << "it starts unsolved";
        walker.Solve("M2SILotusLock");
        Settle(player);
        walker.Tap("HuaRong");
        EXPECT_FALSE(GameDataMgr::IsDo("M2SIHuaRongLock")) << "it starts unsolved";
        walker.Solve("M2SIHuaRongLock");
        Settle(player);
        // Counted once all three toys are played. The exact count of one catches a reward handed
        // out twice as well as one that is missing.
        for (const char* item : {"M2_Item5", "M2_Item6", "M2_Item34"})
            EXPECT_EQ(CountInBag(item), 1) << item;
        // Solved toys leave the room's reach, so neither can be opened again for a second reward.
        EXPECT_FALSE(Player::FindReachable("LacquerBox"));
        EXPECT_FALSE(Player::FindReachable("HuaRong"));

        walker.Tap("Street");
        walker.WaitUntil([] { return Walker::Room() == kStreet; }, "the street");
    });
}

TEST_F(SweetShopTest, TheShopDoorWantsItsKey)
{
    // The key goes straight into the chapter's record before the room opens, so this test does not
    // depend on the puzzles that lead to it.
    beforeRoom = [] { GameDataMgr::_ChapterData->AddGoodsItem("M2_Item3"); };
    PlayIn(kStreet, [](Player& player) {
        Walker walker(player);
        // With the key in the bag but not used, the door still gives its locked line: holding the
        // key is not enough.
        walker.Tap("ShopDoor");
        player.WaitUntil([] { return Says({"ShopDoor", "T2_3_1"}); }, "the locked door");
        Settle(player);
        walker.Use("M2_Item3", "ShopDoor");
        Settle(player);
        // Using the key unlocks the door without going through it; entering takes this second tap.
        walker.Tap("ShopDoor");
        walker.WaitUntil([] { return Walker::Room() == "M2LollipopShopInside"; }, "the back of the shop");
    });
}

TEST_F(SweetShopTest, OnceTheStreetHasShakenItsFogLeadsToTheCourtyard)
{
    // With this paragraph marked as done, the fog becomes a way out. Without it the same tap only
    // brings the line T2_3_2, as the first test of the street expects.
    beforeRoom = [] { GameDataMgr::SaveDo("C2_003"); };
    PlayIn(kStreet, [](Player& player) {
        Walker walker(player);
        walker.Tap("Fog");
        walker.WaitUntil([] { return Walker::Room() == "M2Dooryard"; }, "the courtyard");
    });
}

TEST_F(SweetShopTest, TheCourtyardsWindowsGiveThePencilCaseAndTheBeadsMakeTheBracelet)
{
    beforeRoom = [] {
        for (const char* bead : {"M2_Item7", "M2_Item8", "M2_Item9"})
            GameDataMgr::_ChapterData->AddGoodsItem(bead);
        // Without these two flags the windows and the bracelet answer a tap with a remark and take
        // nothing, which the test of the waiting steps below checks.
        GameDataMgr::SaveDo("M2DYFuseLock");
        GameDataMgr::SaveDo("M2DYRingsLock");
    };
    const Answer answers[]{{"StairDoor", "T2_5_1"}, {"Cupboard", "T2_5_4"}};
    PlayIn("M2Dooryard", [&](Player& player) {
        EXPECT_TRUE(GameDataMgr::IsDo("C2_004"));
        HearEach(player, answers);
        Walker walker(player);
        walker.Tap("Windows");
        // Only opened so far: the pencil case has to come from the solving, not from the look.
        EXPECT_FALSE(GameDataMgr::IsDo("M2DYWindowsLock")) << "it starts unsolved";
        walker.Solve("M2DYWindowsLock");
        Settle(player);
        EXPECT_EQ(CountInBag("M2_Item13"), 1);

        walker.Tap("Swing");
        // The character at index 7 is the item's digit, so M2_Item7 goes to Niche0, M2_Item8 to
        // Niche1 and M2_Item9 to Niche2. This holds only for one-digit items: M2_Item12 would give
        // '1' - '7', which is -6.
        for (const char* bead : {"M2_Item7", "M2_Item8", "M2_Item9"})
            walker.Use(bead, fmt::format("UseAllItemBracelet/Niche{}/Offering", bead[7] - '7'));
        // The bracelet has no button to confirm it. The third bead completes it, and the flag is
        // waited for because it need not be set within the same tap.
        walker.WaitUntil([] { return GameDataMgr::IsDo("UseAllItemBracelet"); }, "the bracelet");
        Settle(player);
        EXPECT_EQ(CountInBag("M2_Item7"), 0);
        walker.Tap("Street");
        walker.WaitUntil([] { return Walker::Room() == kStreet; }, "the street");
    });
}

// The beads go in in any order, each in its own niche.
TEST_F(SweetShopTest, TheBeadsGoOnInAnyOrder)
{
    beforeRoom = [] {
        for (const char* bead : {"M2_Item7", "M2_Item8", "M2_Item9"})
            GameDataMgr::_ChapterData->AddGoodsItem(bead);
        GameDataMgr::SaveDo("M2DYFuseLock");
        GameDataMgr::SaveDo("M2DYRingsLock");
    };
    PlayIn("M2Dooryard", [](Player& player) {
        Walker walker(player);
        walker.Tap("Swing");
        // Here the niches are filled in the order 2, 0, 1, since the niche follows from the bead
        // and not from its turn.
        for (const char* bead : {"M2_Item9", "M2_Item7", "M2_Item8"})
            walker.Use(bead, fmt::format("UseAllItemBracelet/Niche{}/Offering", bead[7] - '7'));
        walker.WaitUntil([] { return GameDataMgr::IsDo("UseAllItemBracelet"); }, "the bracelet");
    });
}

// Beads put in their niches stay out of the bag across a restart, and the last one still makes the bracelet.
TEST_F(SweetShopTest, BeadsInTheirNichesAreNotBackInTheBagAfterARestart)
{
    beforeRoom = [] {
        // The hook is still set when Resume starts the game again. The flag saved at the end of
        // the first run makes it return early then; handing out the beads once more would hide
        // whether the used ones had stayed out of the bag.
        if (GameDataMgr::IsDo("M2DYRingsLock"))
            return;
        for (const char* bead : {"M2_Item7", "M2_Item8", "M2_Item9"})
            GameDataMgr::_ChapterData->AddGoodsItem(bead);
        GameDataMgr::SaveDo("M2DYFuseLock");
        GameDataMgr::SaveDo("M2DYRingsLock");
    };
    PlayIn("M2Dooryard", [](Player& player) {
        Walker walker(player);
        walker.Tap("Swing");
        // Two of the three beads, so the run ends with the bracelet begun but not made.
        for (const char* bead : {"M2_Item7", "M2_Item8"})
            walker.Use(bead, fmt::format("UseAllItemBracelet/Niche{}/Offering", bead[7] - '7'));
    });
    Resume([](Player& player) {
        // The bag itself is asked here, after the restart, so this covers what was restored from
        // the save and not what was left in memory.
        EXPECT_FALSE(Bag::Instance->GetItemByID("M2_Item7"));
        EXPECT_FALSE(Bag::Instance->GetItemByID("M2_Item8"));
        EXPECT_TRUE(Bag::Instance->GetItemByID("M2_Item9"));
        Walker walker(player);
        walker.Tap("Swing");
        // Niche2 is the same sum as above, 9 - 7. The other two niches are not touched again, so
        // the bracelet can be finished only if they kept their beads.
        walker.Use("M2_Item9", "UseAllItemBracelet/Niche2/Offering");
        walker.WaitUntil([] { return GameDataMgr::IsDo("UseAllItemBracelet"); }, "the bracelet");
        Settle(player);
        // All three are counted, because two were used before the restart and one after it, and
        // none may come back when the bracelet is made.
        for (const char* bead : {"M2_Item7", "M2_Item8", "M2_Item9"})
            EXPECT_EQ(CountInBag(bead), 0) << bead;
    });
}

// Supper closed while a hand is out, and laid again from the table: the turn that was cut off is no longer running,
// and the next tap plays on until supper is over.
TEST_F(SweetShopTest, SupperClosedInTheMiddleOfATurnGoesOnWhenItIsOpenedAgain)
{
    // With the bracelet made, supper is already laid on entering the room: the first tap goes to a
    // dish without opening anything.
    beforeRoom = [] { GameDataMgr::SaveDo("UseAllItemBracelet"); };
    PlayIn("M2LollipopShopInside", [](Player& player) {
        // Looks the supper up afresh on each call, because closing and laying it again may leave
        // another component on the screen than the one seen first. It gives an empty Ref while
        // there is no supper, which the waits below test for.
        const auto supper = [] {
            const std::vector<Ref<Node>> found = Player::FindAll("M1404DBSideDishLock");
            return found.empty() ? Ref<M1404DBSideDishLock>{} : found.front()->GetComponent<M1404DBSideDishLock>();
        };
        player.Tap("M1404DBSideDishLock/Dish0");
        // The test needs a turn in progress at the moment of closing. ASSERT leaves the lambda
        // here if there is none, as the remaining steps would then prove nothing.
        ASSERT_TRUE(supper()->IsTurnRunning());
        ClosePop(player);
        Settle(player);
        player.Tap("Canteen/Table");
        // Both conditions count: the supper must exist, and its dish must be within reach of a
        // tap.
        player.WaitUntil([&] { return supper() && Player::FindReachable("M1404DBSideDishLock/Dish1"); }, "supper");
        EXPECT_FALSE(supper()->IsTurnRunning());
        // The condition does the playing. On each poll it taps Dish1 if the supper is there, no
        // turn is running and the dish can be reached, then reports whether the closing flag is
        // set. Dialogue between turns is read on by the helper, and the long limit leaves room for
        // many turns.
        ReadOnUntil(
            player,
            [&] {
                if (supper() && !supper()->IsTurnRunning() && Player::FindReachable("M1404DBSideDishLock/Dish1"))
                    player.Tap("M1404DBSideDishLock/Dish1");
                return GameDataMgr::IsDo("M1404DBSideDishLockOver");
            },
            "the end of the supper", 120s);
    });
}

// Until its own lock is played, each courtyard step says what it waits for and changes nothing.
TEST_F(SweetShopTest, TheCourtyardsStepsWaitForTheFuseBoxTheSealsTheBeadTinAndTheBagua)
{
    // The items to try are given, but none of the locks the steps wait for is marked as played.
    // Compare the courtyard tests above, which save M2DYFuseLock and M2DYRingsLock.
    beforeRoom = [] {
        for (const char* item : {"M2_Item12", "M2_Item7"})
            GameDataMgr::_ChapterData->AddGoodsItem(item);
        for (const char* paragraph : {"C2_054", "C2_057", "C2_059"})
            GameDataMgr::SaveDo(paragraph);
    };
    PlayIn("M2Dooryard", [&](Player& player) {
        const std::pair<const char*, const char*> waiting[]{
            {"M2DYWindowsLock", "T2_5_21"}, {"M2SITableLock", "T2_5_22"}, {"UseAllItemBracelet", "T2_5_23"}};
        Walker walker(player);
        for (const auto& [name, tip] : waiting) {
            SCOPED_TRACE(name);
            const Ref<LockBase> lock = OpenLock(player, name);
            // A copy taken before the tap, to be compared with the lock's state once the remark is
            // over.
            const LockBase::Key before = lock->m_MyKey;
            // The bracelet answers to a bead in hand, so one is selected first; the other two
            // locks are tried with a plain tap.
            if (std::string_view(name) == "UseAllItemBracelet")
                walker.Select("M2_Item7");
            // One tap on the first trigger stands for a try at the lock. The remark alone would
            // not prove that the try was refused, so the key and the flag are checked after it.
            player.Tap(lock->m_Triggers.at(0));
            player.WaitUntil([&] { return Says({name, tip}); }, tip);
            Settle(player);
            EXPECT_EQ(lock->m_MyKey, before);
            EXPECT_FALSE(GameDataMgr::IsDo(name));
            ClosePop(player);
        }
        // With the bagua selected the stair door has a different line: the key is the plain T2_5_1
        // followed by the item's name.
        walker.Select("M2_Item12");
        player.Tap("StairDoor");
        player.WaitUntil([] { return Says({"StairDoor", "T2_5_1_M2_Item12"}); }, "the bagua's remark");
        Settle(player);
        // The refused item changes nothing: she is still in the courtyard, and the bagua is still
        // in the bag.
        EXPECT_EQ(Walker::Room(), "M2Dooryard");
        EXPECT_EQ(CountInBag("M2_Item12"), 1);
    });
}

// No incense goes in under the bare shrine, and the girls' bead tin lies behind the carving of the tree's bed.
TEST_F(SweetShopTest, TheIncenseWaitsForTheShrinesStripAndTheBeadTinForTheCarving)
{
    beforeRoom = [] {
        GameDataMgr::_ChapterData->AddGoodsItem("M2_Item10");
        GameDataMgr::SaveDo("C2_012");
    };
    PlayIn("M2LollipopShopInside", [](Player& player) {
        Walker walker(player);
        walker.Tap("Burner");
        // The incense is offered before the shrine has its strip. The refusal must leave both the
        // step undone and the item unspent, or the player could not try again later.
        walker.Use("M2_Item10", "Incense");
        player.WaitUntil([] { return Says({"Incense", "T2_4_13"}); }, "the bare shrine's remark");
        Settle(player);
        EXPECT_FALSE(GameDataMgr::IsDo("M2SIPutIncense"));
        EXPECT_EQ(CountInBag("M2_Item10"), 1);
    });
    PlayIn("M2Dooryard", [](Player& player) {
        EXPECT_FALSE(Player::FindReachable("BeadTin")) << "the tin lies behind the carving";
        Walker walker(player);
        walker.Tap("Bed");
        // Solving the carving swaps what can be reached: the bed gives way to the tin behind it,
        // so the two checks below belong together.
        walker.Solve("M2DYBricksLock");
        Settle(player);
        EXPECT_TRUE(Player::FindReachable("BeadTin"));
        EXPECT_FALSE(Player::FindReachable("Bed"));
    });
}

TEST_F(SweetShopTest, TheFourthFloorOfThatNightSpeaksAndLeadsDownToTheCourtyard)
{
    const Answer answers[]{{"FireDoor", "T2_6_2"}, {"Doorstep", "T2_6_6"}};
    PlayIn("M2Passage4A", [&](Player& player) {
        // This is the flag of the room's own opening words, checked before any spot is tapped.
        EXPECT_TRUE(GameDataMgr::IsDo("C2_060"));
        HearEach(player, answers);
        Walker walker(player);
        walker.Tap("Stairs");
        walker.WaitUntil([] { return Walker::Room() == "M2Dooryard"; }, "the courtyard");
    });
}

TEST_F(SweetShopTest, TheBathhouseSpeaksAndItsTurtleAndTilesPlay)
{
    // The girl has no banner line. Her null tip makes Says wait for a dialogue instead.
    const Answer answers[]{{"Lockers", "T2_8_2"}, {"Pool", "T2_8_6"}, {"Girl", nullptr}};
    PlayIn("M2Bathhouse", [&](Player& player) {
        EXPECT_TRUE(GameDataMgr::IsDo("C2_074"));
        HearEach(player, answers);
        Walker walker(player);
        // Only the first entry spells out std::pair. The element type is deduced from it, so
        // further entries can be bare braces.
        for (const auto& [spot, lock] : {std::pair{"Turtle", "M2BTurtleLock"}, {"Mural", "M2BTileLock"}}) {
            walker.Tap(spot);
            EXPECT_FALSE(GameDataMgr::IsDo(lock)) << "it starts unsolved";
            walker.Solve(lock);
            Settle(player);
            // Read after Settle, so it confirms that the solved state was recorded and not only
            // shown.
            EXPECT_TRUE(GameDataMgr::IsDo(lock));
        }
        walker.Tap("Street");
        walker.WaitUntil([] { return Walker::Room() == kStreet; }, "the street");
    });
}

TEST_F(SweetShopTest, TheFarEndGivesTheLockerKeyFromTheJewelleryBox)
{
    PlayIn("M2Passage4B", [&](Player& player) {
        EXPECT_TRUE(GameDataMgr::IsDo("C2_067"));
        Walker walker(player);
        walker.Tap("JewelBox");
        // The key must not come from merely opening the box, so the unsolved state is checked
        // before the solver starts.
        EXPECT_FALSE(GameDataMgr::IsDo("M2P4BJewelCase")) << "it starts unsolved";
        walker.Solve("M2P4BJewelCase");
        Settle(player);
        EXPECT_EQ(CountInBag("M2_Item20"), 1);
        // The closed box is replaced by a node of another name, which later steps have to use.
        EXPECT_TRUE(Player::FindReachable("JewelBoxOpen"));
        // The way back from here leads to the passage 4A, not to the street.
        walker.Tap("Back");
        walker.WaitUntil([] { return Walker::Room() == "M2Passage4A"; }, "the passage");
    });
}

// For the eye: the street, a line of hers and the chess problem, in English and in Chinese.
// Taps a spot, lets its view come to rest and pictures it, named for the language.
void Picture(Player& player, std::string_view spot, std::string_view name, std::string_view tag)
{
    player.Tap(spot);
    Settle(player);
    // The name and tag are joined by a hyphen, as in "backroom-lid-en". The view is left open, so
    // the caller closes it before picturing another spot in the same room.
    Snapshot(player, fmt::format("{}-{}", name, tag));
}

// The chapter's first task waits on its own first room, not on the landing of the chapter before, whose flags are kept
// in that chapter's record. Steps played side by side may come in either order: the line never falls behind them.
TEST_F(SweetShopTest, TheTaskLineSaysWhatIsNextFromTheFirstRoomWhicheverOfTwoStepsComesFirst)
{
    // The rows build on each other, since a saved flag stays set. M2SIUseCoin leaves the line at
    // 2_1, UseM2_Item3 moves it to 2_3 and M2SIZodiacLock to 2_4. The abacus then leaves it at
    // 2_4, and GetM2_Item2 brings 2_5.
    const struct {
        const char* done;
        const char* task;
    } steps[]{
        {nullptr, "2_1"},          {"M2SIUseCoin", "2_1"},      {"UseM2_Item3", "2_3"},
        {"M2SIZodiacLock", "2_4"}, {"M2P4AZhusuanLock", "2_4"}, {"GetM2_Item2", "2_5"},
    };
    // With no current task this gives "none", so a line that has run out shows up as an ordinary
    // mismatch with the expected name.
    const auto task = [] {
        const TaskDataItem* current = GameDataMgr::TaskData().GetCurentTask(2);
        return current ? current->name() : "none";
    };
    PlayIn(kStreet, [&](Player& player) {
        for (const auto& step : steps) {
            SCOPED_TRACE(step.done ? step.done : "the first room");
            if (step.done)
                GameDataMgr::SaveDo(step.done);
            EXPECT_EQ(task(), step.task);
        }
        // Saved in one go with no check in between. M2P4AZhusuanLock was already set by the table
        // above, so the line passes over that step and lands on 2_12.
        for (const char* flag : {"OpenM2Dooryard", "C2_059", "UseAllItemBracelet", "M1404DBSideDishLockOver",
                                 "UseM2_Item28", "M2P4ADoorLock"})
            GameDataMgr::SaveDo(flag);
        EXPECT_EQ(task(), "2_12") << "with the abacus done first, the fire door is open";
        // As at the end of a dialogue: the ribbon announces it.
        GameDataMgr::TaskData().ShowTaskTips();
        // The task's name is also its language key. Any number of copies is accepted, as the
        // ribbon need not be the only place that shows the text.
        player.WaitUntil([] { return std::ranges::count(Player::Texts(), LanguageMgr::GetText("2_12")) > 0; },
                         "the task on the ribbon");
    });
}

TEST_F(SweetShopTest, TheStreetInPictures)
{
    // Without the variable the test ends here as skipped. The pictures are for looking at, and the
    // test itself asserts nothing.
    if (!std::getenv("LATCHKEY_SHOTS"))
        GTEST_SKIP() << "takes pictures only";
    for (const auto& [language, tag] :
         {std::pair{LanguageMgr::kEnglish, "en"}, {LanguageMgr::kSimplifiedChinese, "zh"}}) {
        // The language is set by the hook, so the room is built in it from the start.
        beforeRoom = [language] { LanguageMgr::SetLanguage(language); };
        PlayIn(kStreet, [tag](Player& player) {
            Snapshot(player, fmt::format("street-{}", tag));
            // The board is solved too in the second language's pictures.
            if (Player::FindReachable("StepBoard")) {
                player.Tap("StepBoard");
                // The picture is taken after a fixed wait and before Settle, to catch the view
                // while it is still speaking. Settle then lets it finish before the pop is closed.
                player.Wait(1500ms);
                Snapshot(player, fmt::format("street-board-{}", tag));
                Settle(player);
                ClosePop(player);
            }
            player.Tap("Slab");
            player.Wait(300ms);
            Snapshot(player, fmt::format("street-slab-{}", tag));
            Settle(player);
            ClosePop(player);
            // The chess table is solved in the second language's pictures, which share the first one's save.
            player.Tap(Player::FindReachable("ChessTable") ? "ChessTable" : "ChessDone");
            Settle(player);
            Snapshot(player, fmt::format("street-chess-{}", tag));
        });
        // This replaces the street's hook and stays set for the remaining rooms of the pass, so it
        // has to set the language again as well as the flags.
        beforeRoom = [language] {
            LanguageMgr::SetLanguage(language);
            // The hint page is then the lacquer box's.
            for (const char* flag : {"M2LSChessLock", "M2SIUseCoin", "M2LSOthelloLock", "OpenM2LollipopShopInside"})
                GameDataMgr::SaveDo(flag);
        };
        PlayIn("M2LollipopShopInside", [tag](Player& player) {
            Snapshot(player, fmt::format("backroom-{}", tag));
            player.Tap("Hint");
            player.Wait(500ms);
            // The page may already show its hint, for instance on the second language's pass over
            // the same save, so the button is pressed only if it is there.
            if (Player::FindReachable("GetHint"))
                player.Tap("GetHint");
            player.Wait(1s);
            Snapshot(player, fmt::format("backroom-hint-{}", tag));
            // The hint page is closed by its own button, unlike the views below, which go through
            // ClosePop.
            player.Tap("CloseHints");
            Settle(player);
            player.Tap("Calendar");
            player.Wait(1500ms);
            Snapshot(player, fmt::format("backroom-calendar-{}", tag));
            Settle(player);
            ClosePop(player);
            Picture(player, "Lid", "backroom-lid", tag);
            ClosePop(player);
            Picture(player, "LacquerBox", "backroom-lotus", tag);
            ClosePop(player);
            Picture(player, "HuaRong", "backroom-huarong", tag);
        });
        PlayIn("M2Dooryard", [tag](Player& player) {
            Snapshot(player, fmt::format("courtyard-{}", tag));
            Picture(player, "Windows", "courtyard-windows", tag);
            ClosePop(player);
            Picture(player, "Swing", "courtyard-bracelet", tag);
        });
        PlayIn("M2Passage4A", [tag](Player& player) {
            Snapshot(player, fmt::format("fourthfloor-{}", tag));
            player.Tap("Door404");
            // Another picture before Settle: what the door brings up is caught after a fixed time,
            // and the room is left straight afterwards.
            player.Wait(1500ms);
            Snapshot(player, fmt::format("fourthfloor-door-{}", tag));
        });
        PlayIn("M2Bathhouse", [tag](Player& player) {
            Snapshot(player, fmt::format("bathhouse-{}", tag));
            Picture(player, "Turtle", "bathhouse-turtle", tag);
            // Entering the room anew clears the turtle's view away, so that the mural can be
            // tapped.
            EnterRoom(player, "M2Bathhouse");
            Settle(player);
            Picture(player, "Mural", "bathhouse-mural", tag);
        });
        PlayIn("M2Passage4B", [tag](Player& player) {
            Snapshot(player, fmt::format("farend-{}", tag));
            Picture(player, "JewelBox", "farend-jewels", tag);
        });
    }
}

} // namespace
} // namespace lk
