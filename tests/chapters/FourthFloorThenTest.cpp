// Chapter 2's fourth floor, that night: the freezer of 403 and its lollies.

#include "bot/solvers/BathhouseSolvers.h"
#include "bot/solvers/BoardSolvers.h"
#include "bot/walk/Stretches.h"
#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "chapters/early/bathhouse/M2BPoolLock.h"
#include "data/records/ChapterUserData.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Image.h"
#include "shell/LanguageMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "support/LockTest.h"
#include "support/Stretches.h"
#include "ui/windows/WindowManager.h"

namespace lk {
namespace {

const std::string kFourthFloor = "M2Passage4A";

void FlipTheFirstPlace(Player& player, const LockBase& lock)
{
    player.Tap(lock.GetNode().Find("Mirror"));
}

void SwipeTheMagnet(Player& player, const LockBase& lock)
{
    DragBy(player, lock.GetNode().Find("Behind"), {0, 80});
}

void ShiftALolly(Player& player, const LockBase&)
{
    DragBy(player, player.Find("Bar1"), {-80, 0});
}

// Once the bowls have begun: the first word of a question.
void ChooseAWord(Player& player, const LockBase& lock)
{
    const auto& pool = static_cast<const M2BPoolLock&>(lock);
    player.WaitUntil([&] { return pool.IsDishesReady(); }, "the bowls to begin");
    player.Tap(lock.m_Triggers.at(0));
}

const LockCase kLocks[] = {
    {.room = kFourthFloor,
     .lock = "M2P4AKlotskiLock",
     .wrongMove = ShiftALolly,
     .flags = {"C2_060", "M2P4AFreezerLid"},
     .resets = false,
     .chapter = 2},
    {.room = kFourthFloor,
     .lock = "M2P4ADoorLock",
     .wrongMove = FlipTheFirstPlace,
     .flags = {"C2_060", "UseM2_Item28"},
     .chapter = 2},
    {.room = "M2Bathhouse",
     .lock = "M2BMagnetBoxLock",
     .wrongMove = SwipeTheMagnet,
     .flags = {"C2_074", "UseM2_Item20"},
     .chapter = 2},
    {.room = "M2Bathhouse",
     .lock = "M2BPoolLock",
     .wrongMove = ChooseAWord,
     .flags = {"C2_074", "M2BGiveLolly", "C2_026"},
     .chapter = 2},
};
INSTANTIATE_TEST_SUITE_P(FourthFloorThen, LockTest, testing::ValuesIn(kLocks), NameOfLock);

// The girl at the pool has her lolly and has spoken of the seeker.
void GiveTheLolly()
{
    for (const char* flag : {"C2_074", "M2BGiveLolly", "C2_026"})
        GameDataMgr::SaveDo(flag);
}

// At the pool, her first words heard out and her mother asked after: the bowls have begun to come.
const M2BPoolLock& AskAfterHerMother(Player& player)
{
    const auto& pool = static_cast<const M2BPoolLock&>(*FindLock("M2BPoolLock"));
    player.Tap("AtThePool");
    HearHerOut(player, pool);
    for (const int button : {0, 5})
        player.Tap(pool.m_Triggers.at(button));
    player.Tap(pool.Controls().at(M2BPoolLock::Ask));
    HearHerOut(player, pool);
    return pool;
}

std::vector<Ref<Node>> Bats()
{
    std::vector<Ref<Node>> bats;
    for (int i = 0; i < 8; ++i)
        for (const Ref<Node>& bat : Player::FindAll(fmt::format("FreezerPop/Bat{}", i)))
            bats.push_back(bat);
    return bats;
}

class FourthFloorThenTest : public RoomTest {
protected:
    FourthFloorThenTest()
    {
        chapter = 2;
        beforeRoom = [] { GameDataMgr::SaveDo("C2_060"); };
    }
};

// Under the lid a swarm of bats flies out at Su Li and is gone; then she sees the lollies, and sliding them apart frees
// the green-bean one. The lid stays open, the lolly taken and the bats gone after a restart.
TEST_F(FourthFloorThenTest, TheFreezerLetsOutBatsAndThenTheLollies)
{
    PlayIn(kFourthFloor, [](Player& player) {
        Walker walker(player);
        walker.Tap("Freezer");
        EXPECT_FALSE(Player::FindReachable("Tray")) << "under the lid";
        player.Tap("Lid");
        player.Wait(500ms);
        Snapshot(player, "m2_freezer_bats");
        int flying = 0;
        for (const Ref<Node>& bat : Bats())
            flying += bat->IsActiveInHierarchy() && bat->LocalScale().x > 0.5f;
        EXPECT_EQ(flying, 8);
        EXPECT_FALSE(Player::FindReachable("Tray")) << "while the bats are out";
        player.WaitUntil([] { return bool(Player::FindReachable("ChatArea")); }, "what she says of them");
        EXPECT_FALSE(Player::FindReachable("Tray"));
        walker.Tap("Tray");
        for (const Ref<Node>& bat : Bats())
            EXPECT_EQ(bat->GetComponent<Image>()->GetColor().a, 0) << "gone";

        walker.Solve("M2P4AKlotskiLock");
        walker.PutEverythingAway();
    });
    Resume([](Player& player) {
        Walker walker(player);
        walker.Tap("Freezer");
        EXPECT_TRUE(Player::FindReachable("Taken")) << "the tray, its lolly gone";
        for (const Ref<Node>& bat : Bats())
            EXPECT_FALSE(bat->IsActiveInHierarchy());
        Snapshot(player, "m2_freezer_open");
    });
}

// The lid is saved as lifted while the bats are still out; a quit then still leaves her line about them to be said.
TEST_F(FourthFloorThenTest, WhatSheSaysOfTheBatsIsSaidAfterAQuitWhileTheyAreOut)
{
    PlayIn(kFourthFloor, [](Player& player) {
        Walker walker(player);
        walker.Tap("Freezer");
        player.Tap("Lid");
        player.Wait(500ms);
        ASSERT_TRUE(GameDataMgr::IsDo("M2P4AFreezerLid"));
    });
    Resume([](Player& player) {
        player.WaitUntil(
            [] {
                const auto chat = WindowManager::FindWindow<Window_Chat>();
                return chat && chat->isOpen && chat->ParagraphId() == "C2_013";
            },
            "what she says of the bats");
        Walker(player).Settle();
        EXPECT_FALSE(Window_Chat::HasOwedChat());
    });
}

// From where the courtyard hands over, with the bracelet whole, the walk eats the supper at the back table and plays
// the fourth floor, its far end and the bathhouse by pointer, as far as the girl at the pool and her questions.
TEST_F(FourthFloorThenTest, TheWalkGoesFromTheSupperToThePool)
{
    beforeRoom = [] {
        ReachAllOf({stretches::Street, stretches::BackOfTheShop, stretches::Courtyard});
        for (const char* item : {"M2_Item2", "M2_Item11"})
            GameDataMgr::_ChapterData->AddGoodsItem(item);
    };
    PlayIn("M2LollipopShopInside", [](Player& player) {
        Walker walker(player);
        if (const char* folder = std::getenv("LATCHKEY_SHOTS"))
            walker.TakeShotsInto(folder);
        for (int goals = 0; goals < 60 && !GameDataMgr::IsDo("M2BPoolLock"); ++goals)
            WalkOn(walker, 1);
        for (const char* flag : {"M2P4AKlotskiLock", "M2P4AZhusuanLock", "GetM2_Item28", "M2P4ADoorLock",
                                 "M2P4BJewelCase", "M2BMagnetBoxLock", "M2BPoolLock"})
            EXPECT_TRUE(GameDataMgr::IsDo(flag)) << flag;
        EXPECT_TRUE(Walker::Holds("M2_Item22")) << "the paper lantern";
    });
}

// She starts talking when her game is opened, not when the room is built. The bowls go left or right as drawn, but
// never four times running to one side. A wrong answer to her questions, the first time and again, brings the button
// to start again once she has spoken, and the quiz stays open.
TEST_F(FourthFloorThenTest, ThePoolTalksWhenOpenedAndAFailedQuizStartsAgain)
{
    beforeRoom = [] {
        for (const char* flag : {"C2_074", "M2BGiveLolly"})
            GameDataMgr::SaveDo(flag);
    };
    PlayIn("M2Bathhouse", [](Player& player) {
        player.Wait(2s);
        EXPECT_FALSE(Player::FindReachable("ChatArea")) << "nothing said as the room loads";
        const Ref<LockBase> lock = FindLock("M2BPoolLock");
        auto& pool = static_cast<M2BPoolLock&>(*lock);
        EXPECT_FALSE(pool.IsDishesReady());
        player.Tap("AtThePool");
        player.WaitUntil([] { return bool(Player::FindReachable("ChatArea")); }, "what she says first");
        HearHerOut(player, pool);
        EXPECT_TRUE(GameDataMgr::IsDo("C2_026"));
        ASSERT_EQ(pool.Pile().size(), 1u) << "the first bowl lies on the pile at once";

        const std::pair<int, int> sides[] = {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {1, 0}, {1, 1}};
        for (const auto& [draw, side] : sides)
            EXPECT_EQ(pool.NextSide(draw), side) << "drawn " << draw;

        // The first bowl to the sink, and scrubbed there with the sponge until it slides away.
        const Ref<M2BPoolPlate> bowl = pool.Pile().front();
        player.Tap(bowl->TapArea());
        player.WaitUntil([&] { return pool.PlateAtSink() == bowl; }, "the bowl at the sink");
        const Rect dirt = PointerTargets::ScreenBounds(bowl->GetNode().Find("Dirt"));
        player.Press(dirt.Centre());
        for (float y = dirt.min.y; y < dirt.max.y + 8; y += 8) {
            player.MoveTo({dirt.min.x, y});
            player.MoveTo({dirt.max.x, y});
        }
        EXPECT_TRUE(pool.IsCleanout()) << "judged only as the finger lifts";
        EXPECT_LT(bowl->Dirt(), 0.01f);
        player.Release();
        player.Step();
        EXPECT_FALSE(pool.IsCleanout());
        player.Wait(1s);
        EXPECT_FALSE(bowl) << "it slid away";
        Snapshot(player, "m2_pool_scrubbed");

        for (int asked = 0; asked < 5; ++asked) {
            if (pool.State() == M2BPoolLock::AnswerState::AnswerStateChooseResult)
                player.Tap(pool.Controls().at(M2BPoolLock::AskMore));
            for (const int button : {2, 4, 9})
                player.Tap(lock->m_Triggers.at(button));
            if (asked == 0)
                Snapshot(player, "m2_pool_question");
            player.Tap(pool.Controls().at(M2BPoolLock::Ask));
            HearHerOut(player, pool);
        }
        EXPECT_FALSE(pool.IsShowReligion()) << "her mother comes in only by asking whether she still waits";
        // Twice: the second failure, her words heard already, must leave the way to start again as well.
        for (int tries = 0; tries < 2; ++tries) {
            player.Tap(pool.Controls().at(M2BPoolLock::HerTurn));
            if (tries == 0)
                Snapshot(player, "m2_pool_quiz");
            for (int place = 0; place < M2BPoolLock::kPlaces; ++place) {
                const int right = pool.RightOption(pool.AskedQuestion());
                player.Tap(lock->m_Triggers.at(pool.ButtonOfOption(place == 2 ? (right + 1) % 3 : right)));
            }
            EXPECT_EQ(pool.State(), M2BPoolLock::AnswerState::AnswerStateAnswerResult);
            const Ref<Node> again = pool.Controls().at(M2BPoolLock::StartAgain);
            player.WaitUntil(
                [&] {
                    if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                        player.Tap(onwards);
                    return again->IsActiveInHierarchy();
                },
                "the button to start again");
            player.Tap(again);
            EXPECT_FALSE(lock->IsSolved());
            EXPECT_EQ(pool.State(), M2BPoolLock::AnswerState::AnswerStateChoose);
        }
        EXPECT_TRUE(pool.Controls().at(M2BPoolLock::HerTurn)->IsActiveInHierarchy()) << "the quiz is still open";
    });
}

// Left alone, the bowls pile up to eight and fall; she says so, and the talk and the pile start over from one bowl.
TEST_F(FourthFloorThenTest, EightBowlsOnThePileBringItDownAndTheTalkStartsOver)
{
    beforeRoom = GiveTheLolly;
    PlayIn("M2Bathhouse", [](Player& player) {
        const M2BPoolLock& pool = AskAfterHerMother(player);
        EXPECT_TRUE(pool.IsShowReligion());
        player.WaitUntil([&] { return pool.IsGameOver(); }, "the pile to reach eight", 120s);
        EXPECT_EQ(pool.Pile().size(), 8u);
        player.WaitUntil([] { return bool(Player::FindReachable("ChatArea")); }, "what she says of it");
        HearHerOut(player, pool);
        EXPECT_FALSE(pool.IsGameOver());
        EXPECT_EQ(pool.Pile().size(), 1u);
        EXPECT_EQ(pool.QuizCount(), 0);
        EXPECT_EQ(pool.State(), M2BPoolLock::AnswerState::AnswerStateChoose);
        EXPECT_FALSE(pool.IsShowReligion()) << "her mother is withdrawn with the talk";
    });
}

// A bowl in the air as the pool is closed lands while it is away; opened again, the stream goes on from there.
TEST_F(FourthFloorThenTest, ABowlThatLandsWhileThePoolIsClosedLeavesTheNextToItsOpening)
{
    beforeRoom = GiveTheLolly;
    PlayIn("M2Bathhouse", [](Player& player) {
        const M2BPoolLock& pool = AskAfterHerMother(player);
        const std::size_t before = pool.Pile().size();
        player.WaitUntil([&] { return pool.Pile().size() > before; }, "a bowl to land", 30s);
        // The next leaves ten seconds after a landing, as the pool's scene has it, and flies for a second.
        player.Wait(10500ms);
        ClosePop(player);
        player.Wait(2s);
        const std::size_t landed = pool.Pile().size();
        EXPECT_EQ(landed, before + 2) << "the bowl in the air lands";
        player.Tap("AtThePool");
        player.WaitUntil([&] { return pool.Pile().size() > landed; }, "the next bowl", 30s);
    });
}

// With the pool's questions answered (flagged here), the bathhouse shows the rooms she has passed and their eyes, the
// mist stays, and the walk lights the lantern and plays the end of the chapter, film and all, into chapter 3.
TEST_F(FourthFloorThenTest, TheVisionAfterThePoolLeadsToTheEndOfTheChapter)
{
    beforeRoom = [] {
        ReachAllOf({stretches::Street, stretches::BackOfTheShop, stretches::Courtyard, stretches::Supper,
                    stretches::FourthFloorThen, stretches::FarEnd, stretches::Bathhouse});
        GameDataMgr::SaveDo("M2BPoolLock");
        GameDataMgr::_ChapterData->AddGoodsItem("M2_Item22");
    };
    PlayIn("M2Bathhouse", [](Player& player) {
        Walker walker(player);
        if (const char* folder = std::getenv("LATCHKEY_SHOTS"))
            walker.TakeShotsInto(std::filesystem::path(folder) / "vision");
        walker.WaitUntil([] { return GameDataMgr::IsDo("PlayerM2Bathhouse"); }, "the vision", 30s);
        walker.Settle();
        EXPECT_TRUE(GameDataMgr::IsEvilWall());
        for (const char* picture : {"SeenFourthFloor", "SeenFarEnd", "SeenBackRoomNearest"})
            EXPECT_TRUE(Player::FindAll(picture).empty()) << picture << " is put away";
        const std::shared_ptr<ChapterUserData> chapter = GameDataMgr::_ChapterData;
        // The lantern, and the end of the chapter; chapter 3 comes next.
        WalkOn(walker, 2);
        EXPECT_EQ(Walker::Room(), "M3_Bathroom");
        EXPECT_TRUE(chapter->IsEnd());
        EXPECT_FALSE(chapter->IsEvilWall()) << "the lantern cleared the mist";
    });
}

// For the eye: the same walk in Chinese, every view pictured into LATCHKEY_SHOTS.
TEST_F(FourthFloorThenTest, TheWalkInChinesePictures)
{
    const char* folder = std::getenv("LATCHKEY_SHOTS");
    if (!folder)
        GTEST_SKIP() << "takes pictures only";
    beforeRoom = [] {
        LanguageMgr::SetLanguage(LanguageMgr::kSimplifiedChinese);
        ReachAllOf({stretches::Street, stretches::BackOfTheShop, stretches::Courtyard});
        for (const char* item : {"M2_Item2", "M2_Item11"})
            GameDataMgr::_ChapterData->AddGoodsItem(item);
    };
    PlayIn("M2LollipopShopInside", [folder](Player& player) {
        Walker walker(player);
        walker.TakeShotsInto(std::filesystem::path(folder) / "zh");
        try {
            WalkOn(walker);
        } catch (const Stuck&) {
        }
    });
}

} // namespace
} // namespace lk
