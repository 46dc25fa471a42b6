#include "desktop/Desktop.h"
#include "core/Tools.h"
#include "data/records/GameDataMgr.h"
#include "desktop/device/ArchiveFolder.h"
#include "desktop/device/DesktopAppUtils.h"
#include "desktop/device/Links.h"
#include "engine/base/Files.h"
#include "engine/scene/Frame.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "services/ads/networks/OtherNetworks.h"
#include "services/android/AndroidJavaClassMgr.h"
#include "services/android/NativeLoadingDialog.h"
#include "shell/GameMgr.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <csignal>

namespace lk {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using DesktopTest = GameTest;

void AwaitStart(Player& player)
{
    // Instance is checked first because the wait begins before the game manager exists.
    player.WaitUntil([] { return GameMgr::Instance && GameMgr::Instance->m_StartHome; }, "the title scene");
}

TEST_F(DesktopTest, OnlyTheLatestAlertIsAnsweredAndTheLoadingDialogGoesWithOneHide)
{
    Play([](Player& player) {
        std::vector<int> answers;
        // Builds a callback that records its number, so the list shows which button of which alert
        // was answered: 0 for the first alert, 1 for Retry and 2 for Exit.
        const auto answer = [&answers](int id) { return Unowned([&answers, id] { answers.push_back(id); }); };
        AwaitStart(player);

        // Hiding with nothing on show must do no harm. The two calls that follow share one dialog,
        // so a single hide has to remove it; the calls are not counted.
        NativeLoadingDialog::HideLoading();
        NativeLoadingDialog::ShowLoading("", "one");
        NativeLoadingDialog::ShowLoading("实名认证", "正在验证，请稍候…");
        player.Step();
        Snapshot(player, "loading");
        NativeLoadingDialog::HideLoading();
        EXPECT_THAT(Player::FindAll("LoadingDialog"), IsEmpty());

        Tools::ShowNativeAlert("警告", "未配置 A_Auto 相关ID", "确定", "", answer(0));
        player.Step();
        Snapshot(player, "alert_one");
        Tools::ShowNativeAlert("Network error", "Please enable network and try again, and thank you for waiting.",
                               "Retry", "Exit", answer(1), answer(2));
        player.Step();
        Snapshot(player, "alert_two");
        player.Tap("AlertButton2");
        // No frame passes between the two taps, so this one can still hit the closing alert. The
        // answer has already been given, and neither 1 nor the replaced alert's 0 may follow the
        // 2.
        player.Tap("AlertButton1");
        player.Step(2);
        EXPECT_THAT(answers, ElementsAre(2));
        EXPECT_THAT(Player::FindAll("Alert"), IsEmpty());
    });
}

TEST_F(DesktopTest, ConfigurationAlertsAndThePrivacyDialogCanBeDismissed)
{
    Play([](Player& player) {
        // An alert needs a frame to appear before its text can be found, and two more after the
        // tap before it is gone.
        const auto dismiss = [&player](const std::string& text) {
            player.Step();
            EXPECT_THAT(Player::Texts(), testing::Contains(text));
            player.Tap("AlertButton1");
            player.Step(2);
            EXPECT_THAT(Player::FindAll("Alert"), IsEmpty());
        };
        AwaitStart(player);
        EXPECT_FALSE(PikeADManager::GetPikeADConfig());
        dismiss("没找到广告配置文件: Resources/ZSDK/Android/M233/PikeADAsset");
        // One empty id in the list is enough to raise the alert, even though the other is filled
        // in.
        AdBase::CheckID(ADTYPE::A_GDT, {"a", ""});
        dismiss("未配置 A_GDT 相关ID");
        AndroidJavaClassMgr::Instance()->ShowPrivacy("Privacy", "Content", "Protocol", "Agree");
        dismiss("Content\nProtocol");
    });
}

TEST_F(DesktopTest, ExitKeepsTheSaveAndTheDeviceKeepsItsIds)
{
    const fs::path note = dataFolder.Path() / "ids";
    const auto ids = [] { return Tools::GetTkID() + Tools::GetIdfa() + Tools::GetDeviceID(); };
    Play([&](Player& player) {
        AwaitStart(player);
        // The ids go into a file in the data folder, since nothing in memory should carry over to
        // the second run, which compares its own ids with them.
        WriteFileAtomically(note, ids());
        EXPECT_NE(Tools::GetTkID(), Tools::md5(""));
        // Saved right before the exit, so the second run finds this key only if leaving the game
        // writes out pending saves.
        GameDataMgr::SaveSetting("LastWords");
        Tools::ExitGame();
        EXPECT_EQ(Frame::QuitRequest(), 0);
    });
    Play([&](Player& player) {
        AwaitStart(player);
        EXPECT_EQ(ReadWholeFile(note), ids());
        EXPECT_TRUE(GameDataMgr::IsDo_Setting("LastWords"));
    });
}

TEST_F(DesktopTest, TheNetworkIsReachableOnlyWhenTheSettingsNameAHost)
{
    // Each overlay switches on at most one of the three properties, so a setting that leaks from
    // one overlay to another property shows up here.
    for (const std::string_view overlay : {"default", "gold", "developer", "verified"}) {
        UseSettings(overlay);
        Play([overlay](Player&) {
            EXPECT_EQ(Device::Reachability() != NetworkReachability::NotReachable, overlay == "verified") << overlay;
            EXPECT_EQ(GameMgr::IsPay(), overlay == "gold");
            EXPECT_EQ(Tools::IsDev(), overlay == "developer");
        });
    }

    Settings::Overlay(R"({"time": {"http": {"maker1": "time.example"}}})");
    // Installed again after the overlay, so that the desktop services start from the changed
    // settings. A time host alone is enough to count as reachable.
    InstallDesktop();
    EXPECT_NE(Device::Reachability(), NetworkReachability::NotReachable);
}

TEST_F(DesktopTest, ACrashLeavesItsStack)
{
    // EXPECT_EXIT runs this in a child process, which sets the data folder first because the crash
    // log is written below it. The child must still die of SIGABRT after logging, and the parent
    // then reads the file.
    const auto crash = [this] {
        Device::SetDataFolder(dataFolder.Path());
        DesktopAppUtils phone;
        phone.InitSelfCrash();
        phone.TestCrash();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(ReadWholeFile(dataFolder.Path() / "logs/crashes.txt").value_or(""),
                testing::ContainsRegex("Aborted in version.*latchkey_tests"));
}

TEST_F(DesktopTest, OffAndroidTheBridgeGivesFixedAnswersWithoutAPlugIn)
{
    Device::SetPlatform(RuntimePlatform::IPhonePlayer);
    AndroidJavaClassMgr& bridge = *AndroidJavaClassMgr::Instance();
    NativeLoadingDialog::ShowLoading("", "");
    EXPECT_EQ(bridge.GetFreeSpace() + bridge.GetAppVersionCode() + bridge.GetUUID(), "100");
    EXPECT_TRUE(bridge.IsMessageNotificationServiceOpen());

    Device::SetPlatform(RuntimePlatform::Android);
    // On Android without a plug-in, some calls fall back to a plain default while GetUUID throws,
    // so callers cannot treat them alike.
    EXPECT_FALSE(bridge.isAppInstalled(""));
    EXPECT_EQ(bridge.GetAndroidID(), "");
    EXPECT_THROW(bridge.GetUUID(), std::runtime_error);
}

TEST_F(DesktopTest, OnlyWebAndStoreLinksOpen)
{
    for (const char* url : {"https://example.org/a?b=$(c)", "HTTP://example.org", "market://details?id=a.b"})
        EXPECT_TRUE(Links::MayOpen(url)) << url;
    // The scheme must stand at the very start: a leading space fails, and so does a web prefix
    // buried in a script link. Spaces and line breaks further on are refused too, as in the case
    // that carries a "--flag".
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:a('http://')", " https://a",
                            "https://a --flag", "https://a\nb", "smb://host/share"})
        EXPECT_FALSE(Links::MayOpen(url)) << url;
}

TEST_F(DesktopTest, ArchivesAreKeptOutsideTheSavesAndNothingElseCanBeDeleted)
{
    Device::SetDataFolder(dataFolder.Path());
    ArchiveFolder archives;
    ASSERT_TRUE(archives.CheckPermissions());
    EXPECT_EQ(archives.GetArchivList(), "");

    const fs::path zip = Device::PersistentDataPath() / "zip" / "before, after.zip";
    WriteFileAtomically(zip, "bytes");
    // The file exists but lies among the saves, outside the archive folder, so deletion must be
    // refused. Backing it up from there is allowed.
    EXPECT_THROW(archives.DelArchiv(zip), std::runtime_error);
    archives.BakArchiv(zip);

    const std::string kept = archives.GetArchivList();
    // The source name contains a comma and the listed path must not. With one archive the list is
    // therefore that path itself, and it is passed on unchanged below.
    EXPECT_EQ(kept.find(','), std::string::npos);
    // Wiping the saves shows that the archive is stored elsewhere. Recovering must also leave the
    // archive in place, since it is read and deleted afterwards.
    fs::remove_all(Device::PersistentDataPath());
    archives.RecoverArchiv(kept);
    EXPECT_EQ(ReadWholeFile(kept), "bytes");

    archives.DelArchiv(kept);
    EXPECT_EQ(archives.GetArchivList(), "");
    EXPECT_THROW(archives.RecoverArchiv(kept), std::runtime_error);
}

} // namespace
} // namespace lk
