#include "bot/walk/Walk.h"

#include "bot/walk/Walker.h"
#include "core/storage/DataSaveHelper.h"
#include "core/storage/KvData.h"
#include "data/config/Tables.h"
#include "data/config/TaskData.h"
#include "data/records/GameDataMgr.h"
#include "engine/render/CameraFilter.h"
#include "scene/GameRoot.h"
#include "story/phone/Window_Phone.h"
#include "story/screens/Window_End.h"
#include "support/GameTest.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

// The whole game, played by pointer from the first frame. The parameter says whether hints and skips cost gold.
class WalkTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    WalkTest()
    {
        if (GetParam())
            UseSettings("gold");
    }
};

// The page that the hint window opens on.
std::string OpenHint()
{
    for (const TipConfigItem* page : GameDataMgr::TipConfig().GetChapterTips(GameDataMgr::PlayingChapter())) {
        if (!GameDataMgr::AreAllDone(page->condition(), ','))
            return page->id();
    }
    return "none";
}

// A page whose flag is never stored would stay first for good, and so would a task.
void ExpectHintsAndTasksToKeepUp(Walker& walker)
{
    // One page covers both candles, for instance, and one the note, the pots and the mailbox.
    constexpr int kMostGoalsPerHint = 3;
    std::map<std::string, int> goalsPerHint;
    walker.EnterGame();
    // Only the story's end passes every page.
    const auto isFinished = [] {
        return GameDataMgr::PlayingChapter() == GameDataMgr::kLastChapter && OpenHint() == "none";
    };
    do {
        if (isFinished())
            continue;
        EXPECT_NE(OpenHint(), "none");
        EXPECT_LE(++goalsPerHint[OpenHint()], kMostGoalsPerHint) << OpenHint();
        EXPECT_TRUE(GameDataMgr::TaskData().GetCurentTask(GameDataMgr::PlayingChapter()));
    } while (!WalkOn(walker, 1));

    // While chapters are still to come the last one ends in the coming-soon window, with its last page open; the
    // story's last chapter ends in the end window, with every page passed.
    const int chapter = GameDataMgr::PlayingChapter();
    const bool isStoryOver = chapter == GameDataMgr::kLastChapter;
    EXPECT_TRUE(isStoryOver ? bool(Window_End::GetWindow()) : bool(Player::FindReachable("Window_Preview/Home")));
    EXPECT_EQ(OpenHint(), isStoryOver ? "none" : GameDataMgr::TipConfig().GetChapterTips(chapter).back()->id());
    EXPECT_EQ(GameDataMgr::TaskData().GetCurentTask(chapter), GameDataMgr::TaskData().GetChapterTips(chapter).back());
}

TEST_P(WalkTest, SolvingEveryLockReachesTheEnd)
{
    Play([](Player& player) {
        Walker walker(player);
        ExpectHintsAndTasksToKeepUp(walker);
    });
}

TEST_P(WalkTest, SkippingEveryLockReachesTheEnd)
{
    Play([](Player& player) {
        Walker walker(player);
        walker.EnterGame();
        // Every lock of the game skipped, some of them a stage at a time, at the skip table's prices.
        constexpr int kGoldForEverySkip = 500;
        GameDataMgr::_SettingUserData->AddGold(kGoldForEverySkip);
        walker.SkipEveryLock();
        ExpectHintsAndTasksToKeepUp(walker);
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, WalkTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Gold" : "Ads"; });

class StartChapterTest : public GameTest {};

// A developer starts a chapter that is not released yet from the title, and the walk plays it from its first room; a
// second start forgets what the first played there.
TEST_F(StartChapterTest, AChapterStartsOnANewRecordAndIsWalkedFromItsStart)
{
    const auto startAndWalk = [](Player& player) {
        Walker walker(player);
        walker.StartChapter(4);
        EXPECT_EQ(Walker::Room(), "M4Staircase");
        EXPECT_EQ(GameDataMgr::NowMission(), 4);
        EXPECT_EQ(GameDataMgr::GetPhoneType(), PhoneType::ChatList);
        EXPECT_FALSE(Walker::IsDone("FallenLine"));
        EXPECT_FALSE(Walker::Holds("M4_Item2"));
        WalkOn(walker, 2);
        EXPECT_TRUE(Walker::IsDone("FallenLine"));
    };
    Play(startAndWalk);
    Play(startAndWalk);
}

// The real game as a replay finds it.
struct Save {
    const char* name;
    // The real game is played until this holds, and stops wherever it is.
    bool (*isReached)();
    bool chapterDeleted = false;
    bool gold = false;
};

class ReplayTest : public GameTest, public testing::WithParamInterface<Save> {};

// The record of each chapter as the real game keeps it, and the chapter that it is in.
std::vector<std::string> EveryRealRecord()
{
    DataSaveHelper::Flush();
    std::vector<std::string> records{std::to_string(GameDataMgr::NowMission())};
    for (int chapter = 0; chapter <= GameDataMgr::kLastChapter; ++chapter)
        records.push_back(KvData::GetString(fmt::format("Chapter{}", chapter)));
    return records;
}

void AwaitTitle(Player& player)
{
    player.SpotOn(player.Find("Window_Start/Start"));
}

void StartReplay(Walker& walker, int chapter)
{
    walker.player.Tap("Chapters");
    walker.player.Tap(fmt::format("ChapterPanel/Chapter{}", chapter));
    walker.WaitUntil([] { return Player::FindAll("Window_Start").empty(); }, "the replay to start");
}

TEST_P(ReplayTest, EachChapterPlaysToItsEndWithTrueHintsAndLeavesTheRealGameAsItWas)
{
    const Save save = GetParam();
    if (save.gold)
        UseSettings("gold");

    Play([&](Player& player) {
        Walker walker(player);
        while (!save.isReached())
            Walk(walker, 1);
    });
    Play([&](Player& player) {
        Walker walker(player);
        // Replays, and the real game after them, start from states that a new game never sees: the phone is shared.
        // Taking the goals in any order, the walk reads the hint at each.
        walker.TakeAnyOrder(1);
        player.Tap("Window_Declaration/Confirm");
        AwaitTitle(player);
        if (save.chapterDeleted) {
            for (const char* button : {"DeleteSaves", "DeleteChapter", "DialogYes"})
                player.Tap(button);
        }
        const std::vector<std::string> before = EveryRealRecord();

        for (const int chapter : {0, 1}) {
            StartReplay(walker, chapter);
            WalkOn(walker);
            EXPECT_TRUE(Player::FindReachable("Window_Start/Start")) << chapter;
            EXPECT_TRUE(GameRoot::Instance->m_Arrows->IsActive()) << chapter;
        }
        EXPECT_EQ(GameDataMgr::GetPhoneType(), PhoneType::ChatList) << "the phone is shared, and must be left usable";
        // One more is left half way.
        StartReplay(walker, 1);
        WalkOn(walker, 1);
        for (const char* button : {"Window_Main/Settings", "Window_Setting/Home"})
            player.Tap(button);
        AwaitTitle(player);
        EXPECT_EQ(EveryRealRecord(), before);

        Walk(walker);
        EXPECT_TRUE(Window_End::GetWindow()) << "the real game plays on to the story's end";
    });
}

bool IsNew()
{
    return true;
}

template <int Type>
bool PhoneIs()
{
    return GameDataMgr::GetPhoneType() == Type;
}

bool IsFinished()
{
    return bool(Window_End::GetWindow());
}

const Save kSaves[] = {
    {.name = "New", .isReached = IsNew},
    {.name = "NewWithGold", .isReached = IsNew, .gold = true},
    {.name = "PhoneLocked", .isReached = PhoneIs<PhoneType::Locked>},
    {.name = "PhoneFlat", .isReached = PhoneIs<PhoneType::NoPower>},
    {.name = "Finished", .isReached = IsFinished},
    {.name = "FinishedWithGold", .isReached = IsFinished, .gold = true},
    {.name = "ChapterDeleted", .isReached = IsFinished, .chapterDeleted = true},
};
INSTANTIATE_TEST_SUITE_P(Saves, ReplayTest, testing::ValuesIn(kSaves),
                         [](const auto& info) { return info.param.name; });

// The later chapters replayed from the title's list, in the test content, which releases them all. The second
// parameter says whether hints and skips cost gold.
class LateReplayTest : public RoomTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    LateReplayTest()
    {
        if (std::get<1>(GetParam()))
            UseSettings("gold");
    }
};

std::string ChapterAndMode(const testing::TestParamInfo<std::tuple<int, bool>>& info)
{
    return fmt::format("Chapter{}{}", std::get<0>(info.param), std::get<1>(info.param) ? "Gold" : "Ads");
}

// A real game a little way into the prologue, left for the title.
std::vector<std::string> PlayALittleAndGoToTheTitle(Walker& walker)
{
    walker.EnterGame();
    WalkOn(walker, 2);
    for (const char* button : {"Window_Main/Settings", "Window_Setting/Home"})
        walker.player.Tap(button);
    AwaitTitle(walker.player);
    return EveryRealRecord();
}

void ExpectTheRealGameAsItWas(Walker& walker, const std::vector<std::string>& before)
{
    EXPECT_TRUE(Player::FindReachable("Window_Start/Start")) << "a replay ends at the title";
    EXPECT_TRUE(GameRoot::Instance->m_Arrows->IsActive());
    EXPECT_EQ(EveryRealRecord(), before);
    walker.EnterGame();
    EXPECT_FALSE(GameDataMgr::isReview);
    EXPECT_EQ(GameDataMgr::PlayingChapter(), 0) << "the real game goes on where it was";
    EXPECT_TRUE(GameRoot::Instance->m_Arrows->IsActive());
    EXPECT_FALSE(GameRoot::Instance->m_Gray->IsEnabled()) << "the past's grey stays in the chapter that showed it";
}

TEST_P(LateReplayTest, AReplayPlaysToItsEndAndLeavesTheRealGameAsItWas)
{
    const int chapter = std::get<0>(GetParam());
    Play([&](Player& player) {
        Walker walker(player);
        const std::vector<std::string> before = PlayALittleAndGoToTheTitle(walker);
        walker.StartReplay(chapter);
        EXPECT_TRUE(GameDataMgr::isReview);
        EXPECT_EQ(GameDataMgr::PlayingChapter(), chapter);
        EXPECT_TRUE(WalkOn(walker));
        ExpectTheRealGameAsItWas(walker, before);
    });
}

INSTANTIATE_TEST_SUITE_P(Chapters, LateReplayTest, testing::Combine(testing::Values(2, 3, 4), testing::Bool()),
                         ChapterAndMode);

// The dark, met only in replays: behind the study's curtain in the prologue and in the cupboard under the courtyard's
// stairs in chapter 2. Its scenes end the replay at the title and cost the real game nothing, and the next replay
// plays the chapter to its own end.
class SideRoadTest : public LateReplayTest {};

TEST_P(SideRoadTest, TheDarkEndsAReplayAtTheTitleAndCostsTheRealGameNothing)
{
    const int chapter = std::get<0>(GetParam());
    Play([&](Player& player) {
        std::set<std::string> rooms;
        player.AfterEachFrame(Unowned([&] { rooms.insert(Walker::Room()); }));
        Walker walker(player);
        const std::vector<std::string> before = PlayALittleAndGoToTheTitle(walker);
        Walker roaming(player);
        if (const char* shots = std::getenv("LATCHKEY_SHOTS"))
            roaming.TakeShotsInto(std::filesystem::path(shots) / fmt::format("side-road-{}", chapter));
        roaming.TakeTheNextSideRoad();
        roaming.StartReplay(chapter);
        rooms.clear();
        EXPECT_TRUE(WalkOn(roaming));
        EXPECT_FALSE(roaming.WantsASideRoad()) << "it took one";
        EXPECT_TRUE(rooms.contains("TortureChamborPanel"));
        EXPECT_EQ(rooms.contains("UnlockPanel"), chapter == 2) << "in chapter 2 she wakes at the bolt";
        ExpectTheRealGameAsItWas(walker, before);

        for (const char* button : {"Window_Main/Settings", "Window_Setting/Home"})
            player.Tap(button);
        AwaitTitle(player);
        walker.StartReplay(chapter);
        rooms.clear();
        EXPECT_TRUE(WalkOn(walker));
        EXPECT_FALSE(rooms.contains("TortureChamborPanel")) << "the main road, to the chapter's own end";
        ExpectTheRealGameAsItWas(walker, before);
    });
}

INSTANTIATE_TEST_SUITE_P(Chapters, SideRoadTest, testing::Combine(testing::Values(0, 2), testing::Bool()),
                         ChapterAndMode);

} // namespace
} // namespace lk
