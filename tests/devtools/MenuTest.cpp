/*
 * Drives the developer menu through a scripted player: a script opens it with the Back key or
 * DevelopeManager::Open, presses entries by their captions and compares what was drawn. MenuPass
 * stands for one pass of the menu with an optional caption to press in it, while PressInMenu
 * follows a whole path of folders and entries. Tests that call Play twice use the first run to
 * store something or to serve as a contrast for the second. Beyond the pages themselves, the tests
 * follow the entries into the time scale, the log viewer, the chapters, the bag and the locks.
 */
#include "devtools/Menu.h"

#include "compliance/AuthData.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "devtools/log/LogViewer.h"
#include "devtools/menu/DevelopeButtonRegister.h"
#include "devtools/screens/DebugObj.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelMgr.h"
#include "story/bag/Bag.h"
#include "support/RoomTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace lk {
namespace {

using namespace Zentor::Develope;
using namespace testing;

constexpr const char* kJumps = "跳过章节和场景";
constexpr const char* kDebug = "调试模式";

class MenuTest : public RoomTest {
protected:
    // The menu needs these settings: NothingOpensInAPlayersBuild takes them away again and then
    // finds it shut.
    MenuTest() { UseSettings("developer"); }
};

// Confirms the declaration first, because the start window is looked for after it. The start
// button is found but not tapped, so no chapter is running when this returns.
void ReachTitle(Player& player)
{
    player.Tap("Window_Declaration/Confirm");
    player.SpotOn(player.Find("Window_Start/Start"));
}

// Walks the root, given by the empty path, and both folders. A press may close the menu or change
// the page, so the whole path is walked again for each button.
void PressEverything(Player& player)
{
    for (const std::vector<std::string>& folder : {std::vector<std::string>{}, {kJumps}, {kDebug}}) {
        PressInMenu(folder);
        DevelopeManager::Open();
        // The captions are taken before the first press, so the loop works on a fixed list even if
        // a press renames an entry.
        const std::vector<std::string> buttons = MenuPass().buttons;
        // Without a lower bound an empty page would pass with nothing pressed. A failed ASSERT
        // leaves this function but not the script that called it.
        ASSERT_GE(buttons.size(), 7u);
        for (const std::string& button : buttons) {
            std::vector<std::string> way = folder;
            way.push_back(button);
            PressInMenu(way);
            player.Step();
        }
    }
}

// Circles around (320, 568) at a radius of 120 without lifting the pointer. A step is 0.05 of a
// turn, or 18 degrees, so four circles take about 80 moves.
void DrawCircles(Player& player, float circles)
{
    const auto pointAt = [](float turns) {
        return Vec2(320, 568) + 120.0f * Vec2(std::cos(glm::radians(360 * turns)), std::sin(glm::radians(360 * turns)));
    };
    player.Press(pointAt(0));
    for (float turns = 0; turns < circles; turns += 0.05f)
        player.MoveTo(pointAt(turns));
    player.Release();
}

TEST_F(MenuTest, PagesShareFoldersInOrderAndTheMenuKeepsItsPlace)
{
    Play([](Player& player) {
        player.Step(3);
        EXPECT_THAT(MenuPass().texts, IsEmpty());
        // The same key opens the menu and closes it.
        player.PressKey(Key::Back);
        // The captions are those of the page in which the press happens, so pressing the folder
        // here still lists the root. Its contents show in the next pass.
        EXPECT_THAT(MenuPass(kJumps).texts,
                    ElementsAre("关闭", StartsWith("总游戏时长:"), "本次游戏时长:0秒", StartsWith("打开"), "备份存档",
                                "恢复存档", kJumps, "打开道具列表", "解锁所有提示", "删除最后一步", "删除选中道具",
                                "评价测试", kDebug));

        player.PressKey(Key::Back);
        EXPECT_FALSE(DevGUIRenderer::IsOpen());
        player.PressKey(Key::Back);
        // Reopened, the menu is still inside the folder entered before it was closed. The press on
        // the way back returns it to the root for the next pass.
        EXPECT_THAT(MenuPass("返回").texts,
                    ElementsAre("返回", "序章", "一章", "二章", "三章", "四章", "跳过场景", "跳过场景"));

        MenuPass{kDebug};
        // Places count from 0, so 15 is the sixteenth. It starts at x 210 and y 0, which shows a
        // long page going on in a second column.
        EXPECT_EQ(MenuPass("返回").places.at(15), (Rect{{210, 0}, {410, 50}}));
        MenuPass("关闭");
        EXPECT_FALSE(DevGUIRenderer::IsOpen());
    });
}

TEST_F(MenuTest, APathThroughAnythingButAFolderIsReportedAndAFailingActionSparesTheRest)
{
    struct Page : DevelopeButtonRegister {
        void Init() override
        {
            // The doubled slash adds no level, as the button is reached below by Page, a, b, Fail.
            // The text of the exception is one of the expected errors.
            AddDelegateButtonWithLabel("a//b/Fail", {}, [] { throw std::runtime_error("slipped"); });
            // This path leads on through Fail, which is a button and cannot hold further entries;
            // two of the expected errors speak of that. The handler captures the page, so the page
            // has to live as long as the menu can call it.
            AddInput("a/b/Fail/返回/Name", [this](const std::string& text) { typed.push_back(text); });
        }
        std::string foldRoot() const override { return "Page"; }
        int index() const override { return 0; }

        std::vector<std::string> typed;
    };

    Play([](Player& player) {
        player.Step(3);
        for (const char* error : {"DevButtonDelegate , 不是 IDevGUIContainer 类型", "没有下级界面", "slipped"})
            ExpectError(error);
        Page page;
        page.Init();
        PressInMenu({"Page", "a", "b", "Fail"});
        // The handler of the input is heard although the button's own action has thrown.
        EXPECT_THAT(page.typed, ElementsAre("Fail"));
        DevelopeManager::Open();
        EXPECT_THAT(MenuPass("Fail").texts, ElementsAre("返回", "Faillabel", "Fail"));
        EXPECT_THAT(page.typed, SizeIs(1));
    });
}

TEST_F(MenuTest, KeysSetTheSpeedWithinLimits)
{
    Play([](Player& player) {
        player.Step();
        // Holds the scale before, the key and the scale after. Doubling 64 stops at 100 instead of
        // 128, and halving 0.01 stays at 0.01. The last two start from 8 so that a jump to a fixed
        // value can be told from doubling or halving.
        const std::tuple<float, Key, float> cases[] = {
            {1, Key::Period, 2},        {64, Key::Period, 100}, {1, Key::Comma, 0.5f},
            {0.01f, Key::Comma, 0.01f}, {8, Key::Slash, 1},     {8, Key::M, 0.1f},
        };
        for (const auto& [before, key, after] : cases) {
            Clock::SetTimeScale(before);
            player.PressKey(key);
            EXPECT_FLOAT_EQ(Clock::TimeScale(), after);
        }
    });
}

TEST_F(MenuTest, ErrorsOfAnyThreadReachTheToastAndTheViewerWhichFiveCirclesOpen)
{
    PlayIn("M9Hall", [](Player& player) {
        ExpectError("Spilt");
        // Joining first makes sure that the error has been logged from the other thread before the
        // wait for the toast begins.
        std::thread([] { LogError("Spilt ink"); }).join();
        player.Wait(500ms);
        Snapshot(player, "dev-toast");
        EXPECT_THAT(Player::Texts(), Contains(HasSubstr("Spilt ink")));
        EXPECT_THAT(LogViewer::Lines(), Contains(FieldsAre(LogLevel::Error, "Spilt ink")));

        // Two gestures of four circles must not add up to eight: the count starts again when the
        // pointer is lifted.
        DrawCircles(player, 4);
        DrawCircles(player, 4);
        EXPECT_FALSE(LogViewer::IsShown());
        // Half a turn more than needed, since the loop in DrawCircles stops short of the full
        // number.
        DrawCircles(player, 5.5f);
        EXPECT_TRUE(LogViewer::IsShown());
    });
}

TEST_F(MenuTest, NothingOpensInAPlayersBuild)
{
    // Undoes the choice made in the fixture's constructor, and has to come before the game starts.
    options.settings.reset();
    PlayIn("M9Hall", [](Player& player) {
        player.PressKey(Key::Back);
        EXPECT_FALSE(DevGUIRenderer::IsOpen());
        DevelopeManager::Open();
        EXPECT_FALSE(DevGUIRenderer::IsOpen());
        player.PressKey(Key::Period);
        EXPECT_EQ(Clock::TimeScale(), 1);

        ExpectError("Spilt");
        LogError("Spilt ink");
        // Calls the handler directly, past the menu, so a closed menu alone would not keep the
        // list from opening.
        Node::Create("Cheat")->AddComponent<DebugObj>()->Btn_OpenGoodsList();
        DrawCircles(player, 6);
        EXPECT_THAT(Player::FindAll("Window_GetBagItem"), IsEmpty());
        EXPECT_THAT(Player::Texts(), Not(Contains(HasSubstr("Spilt ink"))));
        EXPECT_FALSE(LogViewer::IsShown());
    });
}

TEST_F(MenuTest, EveryEntryCanBePressedDuringTheLogoAndAtTheTitle)
{
    Play([](Player& player) {
        player.Step(3);
        PressEverything(player);
        // The start goes on to its usual first window, and no gold has been given: pressed this
        // early, the entries leave the user data alone.
        player.Find("Window_Declaration");
        EXPECT_EQ(GameDataMgr::_SettingUserData->Gold, 0);
    });
    Play([](Player& player) {
        ReachTitle(player);
        PressEverything(player);
        // The long wait lets late effects of the presses show. Gold comes to 100 here, and the
        // missing chapter data proves that no jump started a chapter from the title.
        player.Wait(20s);
        EXPECT_EQ(GameDataMgr::_SettingUserData->Gold, 100);
        EXPECT_FALSE(GameDataMgr::_ChapterData);
    });
}

TEST_F(MenuTest, TheDebugSwitchShowsTheStoredSettingAfterTenSeconds)
{
    Play([](Player& player) {
        ReachTitle(player);
        // The caption shows the present value, so pressing the one with False turns the mode on
        // for the next run.
        PressInMenu({kDebug, "打开游戏测试模式False"});
    });
    Play([](Player& player) {
        // Nine seconds and then two more lie on either side of the ten after which the stored
        // value appears.
        player.Wait(9s);
        PressInMenu({kDebug});
        DevelopeManager::Open();
        // A caption is brought up to date after being drawn, so one pass is thrown away before the
        // next is read. The same holds after the wait.
        MenuPass();
        EXPECT_THAT(MenuPass().texts, Contains("打开游戏测试模式False"));
        player.Wait(2s);
        MenuPass();
        MenuPass("打开游戏测试模式True");
        EXPECT_FALSE(GameDataMgr::_SettingUserData->IsGameDebug());
    });
}

TEST_F(MenuTest, TheDebugSwitchWaitsForSettingsThatThePrivacyPopupHoldsUp)
{
    Play([](Player& player) {
        ReachTitle(player);
        PressInMenu({kDebug, "打开游戏测试模式False"});
        // Makes the next run begin without an agreement, so that it stops at the popup.
        AuthData::SaveAgreement("0");
    });
    beforeStart = [] {
        Device::SetPlatform(RuntimePlatform::LinuxPlayer);
        Settings::Overlay(R"({"channel": {"channelName": "TapTap"}})");
    };
    Play([](Player& player) {
        player.Wait(15s);
        // After 15 seconds the ten have long passed, yet the user data is still not there.
        // Otherwise the rest would prove nothing about waiting.
        ASSERT_FALSE(GameDataMgr::Instance()->IsInitUserData());
        // The bundles are packed for Android.
        Device::SetPlatform(RuntimePlatform::Android);
        player.Tap("Btn_Permissions");
        player.Find("Window_Declaration");
        // A caption changes after it has been drawn once.
        PressInMenu({kDebug, "返回"});
        // The caption with True can be found here because the switch took up the stored value once
        // the popup was out of the way.
        PressInMenu({kDebug, "打开游戏测试模式True"});
    });
}

TEST_F(MenuTest, JumpsLeadToAChapterAndThenToItsRoomsOnly)
{
    beforeStart = [] {};
    Play([](Player& player) {
        // Finding the room is not enough, since the panels may still be switching; a press during
        // the switch would make the test depend on timing.
        const auto waitForRoom = [&](const std::string& room) {
            player.Find(room);
            player.WaitUntil([] { return !PanelMgr::IsSwitching(); }, room);
        };
        ReachTitle(player);
        player.Tap("Window_Start/Start");
        waitForRoom("M0Room");
        // Opened a second time, the list must not hold the room's button twice.
        for (int opening = 0; opening < 2; ++opening) {
            PressInMenu({kJumps, "跳过场景"});
            EXPECT_THAT(Player::FindAll("Btn_M0Room"), SizeIs(1));
            player.Tap("CloseList");
        }

        PressInMenu({kJumps, "一章"});
        player.Step();
        // The old chapter is gone, and the new one not there yet.
        PressInMenu({kJumps, "序章"});
        waitForRoom("M1_ApartmentExternal");
        PressInMenu({kJumps, "跳过场景"});
        player.Step();
        // The list was filled for chapter M0 before, and must now hold the rooms of the present
        // chapter instead.
        EXPECT_THAT(Player::FindAll("Btn_M0Room"), IsEmpty());
        player.Tap("Btn_M1Passage4_1");
        waitForRoom("M1Passage4_1");
        EXPECT_THAT(Player::FindAll("Window_Map"), IsEmpty());

        // Any chapter is open to its developers, whatever the save has reached.
        PressInMenu({kJumps, "四章"});
        waitForRoom("M4Staircase");
        EXPECT_THAT(Player::FindAll("Window_Preview"), IsEmpty());
    });
}

TEST_F(MenuTest, AJumpToAChapterWithoutRoomsChangesNothing)
{
    PlayIn("M9Hall", [](Player&) {
        // Read before the press, so the comparison shows whether a refused jump has already
        // changed the phone on its way.
        const int phone = GameDataMgr::GetPhoneType();
        PressInMenu({kJumps, "二章"});
        EXPECT_TRUE(MissionMgr::NowMission);
        EXPECT_FALSE(GameDataMgr::_ChapterData->IsEnd());
        EXPECT_EQ(GameDataMgr::GetPhoneType(), phone);
    });
}

TEST_F(MenuTest, CheatsGiveAndTakeItemsHintsAndFlags)
{
    PlayIn("M9Hall", [](Player& player) {
        // Opens the list, closes it and opens it again, so that rows left over from the first time
        // would be counted as doubles below.
        PressInMenu({"打开道具列表"});
        player.Tap("CloseList");
        PressInMenu({"打开道具列表"});
        player.Wait(500ms);
        Snapshot(player, "dev-items");
        std::vector<std::string> listed;
        for (const Ref<Node>& plus : Player::FindAll("TakeAndStay"))
            listed.push_back(plus->Parent()->Name());
        ASSERT_THAT(listed, AllOf(Not(IsEmpty()), Each(StartsWith("Row_M9"))));
        EXPECT_EQ(std::ranges::count(listed, listed[0]), 1);

        // The size of the literal includes its closing null, so 5 - 1 = 4 characters are cut:
        // Row_M9_Item2 would give M9_Item2.
        const std::string item = listed[0].substr(std::size("Row_") - 1);
        player.Tap(listed[0]);
        Settle(player);
        // With nothing selected the deletion takes nothing. The same press after SelectItem brings
        // the count from 1 to 0.
        PressInMenu({"删除选中道具"});
        EXPECT_EQ(CountInBag(item), 1);
        SelectItem(player, item);
        PressInMenu({"删除选中道具"});
        EXPECT_EQ(CountInBag(item), 0);

        PressInMenu({"解锁所有提示"});
        const auto hints = GameDataMgr::TipConfig().GetChapterTips(kChapter);
        // An empty list would let the loop below pass without checking a hint.
        ASSERT_THAT(hints, Not(IsEmpty()));
        for (const TipConfigItem* hint : hints)
            EXPECT_TRUE(GameDataMgr::_TipData->IsBuy(hint->id()));

        // The order counts, because the last press takes back one step after both modes have been
        // switched on. UseM1_Item58 is then gone while M2BPoolLock stays.
        PressInMenu({kDebug, "第二章开启瘴气", "第一章开启鬼模式", "返回", "删除最后一步"});
        EXPECT_TRUE(GameDataMgr::IsEvilWall() && GameDataMgr::IsDo("M2BPoolLock"));
        EXPECT_FALSE(GameDataMgr::IsDo("UseM1_Item58"));
    });
}

TEST_F(MenuTest, TheOpenLockCanBeSkipped)
{
    PlayIn("M9Hall", [](Player& player) {
        // Pressed while no lock is open, this must neither fail nor count for the lock opened
        // later.
        PressInMenu({kDebug, "机关直接跳过"});
        player.Tap("Chest");
        player.Find("ChestLock");
        // The second press finds the lock already skipped. The item count of exactly 1 below shows
        // that the reward is not given twice.
        PressInMenu({kDebug, "机关直接跳过", "机关直接跳过"});
        Settle(player);
        EXPECT_TRUE(GameDataMgr::IsDo("ChestLock"));
        EXPECT_EQ(CountInBag("M9_Item2"), 1);
    });
}

} // namespace
} // namespace lk
