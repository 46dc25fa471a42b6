/*
 * Starts the game with a developer test scene chosen through options.testScene, taps the buttons
 * of its panel and judges them by labels on the screen and lines in the log viewer. PlayScene does
 * this for the offline tests, where the cloud has no store to talk to. The online test sets its
 * options itself and also looks at the objects that were stored. Without developer settings,
 * constructing Game with a test scene must throw.
 */
#include "app/Game.h"
#include "devtools/log/LogViewer.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "engine/ui/controls/Button.h"
#include "services/cloud/CosZipUtil.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

using namespace testing;

class TestPanelsTest : public GameTest {
protected:
    // The settings and the scene have to be chosen before Play starts the game. The script runs
    // once the declaration window is there and the snapshot, such as dev-test-Sdk, has been taken.
    void PlayScene(const std::string& name, const std::function<void(Player&)>& script)
    {
        UseSettings("developer");
        options.testScene = name;
        Play([&](Player& player) {
            player.Find("Window_Declaration");
            Snapshot(player, "dev-test-" + name);
            script(player);
        });
    }
};

// Matches a part of a line. The online test compares whole lines instead.
auto LoggedLine(const std::string& text)
{
    return Contains(Field(&Zentor::Develope::LogViewer::Line::text, HasSubstr(text)));
}

TEST_F(TestPanelsTest, TheSdkPanelHearsAnAdOutBesideTheAdManager)
{
    PlayScene("Sdk", [](Player& player) {
        player.Tap("ShowRewardAd");
        player.Find("AdCard");
        // Nobody taps CloseAd, so the ad has these ten seconds to end by itself.
        player.Wait(10s);
        // The label is written through the ad manager's own listener, and the log through the panel's.
        EXPECT_THAT(Player::Texts(), Contains("激励视频关闭了"));
        EXPECT_THAT(Zentor::Develope::LogViewer::Lines(), AllOf(LoggedLine("激励视频关闭了"), LoggedLine("Playing")));
    });
}

TEST_F(TestPanelsTest, EveryButtonOfTheSdkPanelCanBeTapped)
{
    PlayScene("Sdk", [](Player& player) {
        std::string opened;
        // Catches the address instead of opening it, so that it can be compared after the loop.
        Device::Hooks().openUrl = [&](std::string_view url) { opened = url; };
        for (const Ref<Button>& button : player.Find("Sdk/Buttons")->GetComponentsInChildren<Button>()) {
            player.Tap(&button->GetNode());
            player.Step(5);
            // Not all buttons bring up an ad, but an open one would cover the buttons still to be
            // tapped.
            if (Player::FindReachable("CloseAd"))
                player.Tap("CloseAd");
        }
        EXPECT_THAT(Player::Texts(), Contains("通知打开了"));
        EXPECT_EQ(opened, "https://example.com");
        player.Tap("CloseTest");
        // With the panel closed, the declaration behind it can be tapped again.
        player.Tap("Window_Declaration/Confirm");
    });
}

TEST_F(TestPanelsTest, TheCloudPanelReportsThatThereIsNoStore)
{
    PlayScene("Cloud", [](Player& player) {
        ExpectError("No source gave the time");
        const std::pair<const char*, const char*> cases[] = {{"HeadData", "没有云存档"},
                                                             {"PutData", "存档上传失败"},
                                                             {"PutLog", "存档上传失败"},
                                                             {"GetData", "存档下载失败"}};
        for (const auto& [button, result] : cases) {
            // PutData and PutLog fail with the same text, so without clearing, the line of the
            // first would pass for the second.
            Zentor::Develope::LogViewer::Clear();
            player.Tap(button);
            // Leaves time for a request to give up before its result is read.
            player.Wait(25s);
            EXPECT_THAT(Zentor::Develope::LogViewer::Lines(), LoggedLine(result)) << button;
        }
    });
}

using OnlineTestPanelsTest = OnlineTest;

TEST_F(OnlineTestPanelsTest, TheCloudPanelSendsAndFetchesStagedSaves)
{
    options.testScene = "Cloud";
    // The overlay goes in through beforeStart so that the game already reads these values while
    // starting.
    beforeStart = [] { Settings::Overlay(R"({"build": {"db": 500, "overseasMediation": true}})"); };
    Play([](Player& player) {
        const auto press = [&](const char* button, const std::string& result) {
            Zentor::Develope::LogViewer::Clear();
            player.Tap(button);
            // The whole text has to match: the short result of GetData is also contained in the
            // line that PutData logs.
            const auto logged = Contains(Field(&Zentor::Develope::LogViewer::Line::text, result));
            player.WaitUntil([&] { return Value(Zentor::Develope::LogViewer::Lines(), logged); }, result);
        };
        player.Find("Window_Declaration");
        // Prepares a package for PutData to send. The three presses depend on their order, as
        // HeadData and GetData ask for what was uploaded.
        CosZipUtil::ZipData({}, false);
        player.Wait(1s);
        press("PutData", "存档上传成功");
        press("HeadData", "有云存档");
        press("GetData", "成功");
    });
    // One object must be left, under a key that holds the test user's id, so uploading has made no
    // second copy.
    EXPECT_THAT(objects,
                ElementsAre(testing::Key(HasSubstr("/other/data/" + Settings::GetString("build.testUnionId")))));
}

TEST_F(TestPanelsTest, APlayersBuildRefusesATestScene)
{
    // No developer settings are chosen here, and the constructor itself refuses, before a frame is
    // played.
    options.testScene = "Sdk";
    EXPECT_THROW(Game{options}, std::runtime_error);
}

} // namespace
} // namespace lk
