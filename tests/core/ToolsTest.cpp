/*
 * Checks the core helpers through their visible results: files, preferences, log lines and
 * returned values. The fixture points the bridge hook at a Phone whose package and internal path a
 * test may change midway, so the next call sees the new values. Several tests run as a sequence in
 * which each step starts from the state the previous one left, so their statements can't be
 * reordered freely.
 */
#include "core/Tools.h"
#include "core/CoreHooks.h"
#include "core/CoreTest.h"
#include "core/Log.h"
#include "core/platform/BuildSetting.h"
#include "core/platform/NativeBridge.h"
#include "core/platform/Platform.h"
#include "core/platform/ZSDKSetting.h"
#include "core/storage/FileUtil.h"
#include "core/time/GetServerTime.h"
#include "engine/system/Preferences.h"
#include "engine/system/Settings.h"

namespace lk {
namespace {

using namespace std::chrono;

struct Phone : NativeBridge {
    std::string GetPackageName() override { return package; }
    std::string GetInternalPath() override { return internalPath; }

    std::string package;
    std::string internalPath;
};

class ToolsTest : public CoreTest {
protected:
    ToolsTest()
    {
        CoreHooks::Get().bridge = [this]() -> NativeBridge& { return phone; };
    }

    Phone phone;
};

TEST_F(ToolsTest, TheSettingNamesTheChannelOrLeavesItToThePackage)
{
    EXPECT_EQ(Tools::ChannelName(), "M233");
    using enum ChannelID;
    const std::tuple<const char*, const char*, ChannelID> cases[] = {
        {"", "a.vivo", GooglePlay},   {"TapTap", "a.vivo", TapTap}, {"4", "", Xiaomi},
        {"taptap", "a.M4399", M4399}, {"Other", "a.mini", Xiaomi},  {"None", "&ios&", IOS_CN},
        {"?", "a.taptap", Other},     {"?", "a.gg10", GooglePlay},
    };
    // The settings are recreated and the channel put back to None in each round, so a result left
    // by the round before can't satisfy the next. "TapTap" wins over the package "a.vivo", while
    // "taptap" in lower case isn't recognised and "a.M4399" decides.
    for (const auto& [setting, package, channel] : cases) {
        Settings::Overlay(fmt::format(R"({{"channel": {{"channelName": "{}"}}}})", setting));
        ZSDKSetting::Create(true);
        Tools::SetChannelID(None);
        phone.package = package;
        EXPECT_EQ(Tools::Channel(), channel) << setting << ", " << package;
    }
    // Relies on the last row of the table, which leaves GooglePlay as the current channel.
    EXPECT_TRUE(Platform::IsGooglePlay());
    Tools::SetChannelID(OppoMini);
    EXPECT_FALSE(Tools::IsHardCore() || Tools::IsMiniGame());
}

TEST_F(ToolsTest, AReleaseBuildLogsInfoOnlyWhenForcedOrSwitchedOn)
{
    Settings::Overlay(R"({"build": {"db": 501}})");
    Log::i("tag", "hidden");
    Log::i("hidden", false);
    Log::i("shown", true);
    // The preference is stored before the start-up method runs, and plain Log::i calls are
    // expected to show from then on. Log::report stays hidden even so.
    Preferences::SetInt("ForceOpenLog", 2);
    Log::OnBeforeSceneLoadRuntimeMethod();
    Log::i("tag", "shown");
    Log::report("hidden");
    EXPECT_EQ(Logged("hidden"), 0);
    // One line is the forced call, the other the tagged call made after the switch.
    EXPECT_EQ(Logged("shown"), 2);
    EXPECT_EQ(Logged("==[tag]==:  shown"), 1);
}

TEST_F(ToolsTest, BuildToolsSaveTheirRecordsInTheProjectFolder)
{
    // The records go to paths relative to the working directory, so this must come before anything
    // is saved.
    std::filesystem::current_path(dataFolder.Path());
    BuildSetting::SetIsDB(true);
    ZSDKSetting::Save("Vivo");
    EXPECT_THAT(Read("Assets/Project/Resources/BuildSet.txt"),
                testing::StartsWith(R"({"db":500,"isAppBundle":false,)"));
    EXPECT_THAT(Read("Assets/Project/Resources/ZSDK/ZSDKSetting.json"), testing::HasSubstr(R"("channelName": "Vivo")"));
}

TEST_F(ToolsTest, OnlyTheLatestAlertIsAnswered)
{
    std::function<void(std::string_view)> answer;
    // Keeps the handler that Tools registers, so the test can play the native side and press
    // buttons.
    CoreHooks::Get().setAlertCallBack = [&](auto handler) { answer = handler; };
    std::string pressed;
    const auto press = [&](char mark) { return Unowned([&pressed, mark] { pressed += mark; }); };
    Tools::ShowNativeAlert("Old", "", "Yes", "No", press('!'), press('!'));
    Tools::ShowNativeAlert("New", "", "Yes", "No", press('y'), press('n'));
    // "2" runs the No action, "3" runs nothing, and "1" still runs Yes afterwards, which gives
    // "ny". A '!' would mean that the replaced alert had answered.
    for (const char* button : {"2", "3", "1"})
        answer(button);
    EXPECT_EQ(pressed, "ny");
}

TEST_F(ToolsTest, TheDeviceIdIsRestoredWhenLostAndRenewedWhenInDoubt)
{
    const std::string id = Tools::GetDeviceID();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(Read("/device"), id);

    // With the file gone the id has to come from elsewhere, and it's then also written as plain
    // text under the internal path, unlike the "/device" file, whose content differs from the id.
    phone.internalPath = dataFolder / "internal";
    FileUtil::DeleteFile("device");
    EXPECT_EQ(Tools::GetDeviceID(), id);
    EXPECT_EQ(Read(dataFolder / "internal/device"), id);

    // A file that disagrees with the remembered id leads to a new id, after which file and
    // preference hold the same value again.
    FileUtil::WriteFile("device", "someone else's");
    EXPECT_NE(Tools::GetDeviceID(), id);
    EXPECT_EQ(FileUtil::ReadFile("device"), Preferences::GetString("zentor_device"));
}

TEST_F(ToolsTest, DaysFollowServerTimeInTheWholeHourZone)
{
    // 20:00 UTC on Sunday is 01:30 on Monday 4 March at +5:30, so the UTC and local dates differ,
    // and so do their weeks.
    const sys_seconds sundayEvening = sys_days(2024y / March / 3) + 20h;
    const auto localMidnight = [](year_month_day date) {
        return (sys_days(date) - 330min + 0s).time_since_epoch().count();
    };
    Clock::MakeVirtual(sundayEvening, 330min);
    GetServerTime::DataStandardTime();

    // 330 minutes are 19800 seconds; the half hour is dropped, leaving 18000. GetStringTime
    // therefore shows 01:00, while GetDateTime with true still shows 1:30.
    EXPECT_EQ(Preferences::GetInt("utcOffset"), 18000);
    EXPECT_EQ(Tools::GetStringTime(), "2024-03-04 01:00:00");
    EXPECT_EQ(Tools::GetDateTime(Tools::GetServerTime(), true).ToString("yy/M/d H:mm"), "24/3/4 1:30");
    EXPECT_EQ(Tools::GetTotalDay(true), Tools::GetTotalDay(false) + 1);
    EXPECT_EQ(Tools::GetNow24TimeStamp(true), localMidnight(2024y / March / 5) + 1);
    // It's already Monday locally, so the next one is a week away, on the 11th, and not the 4th as
    // a UTC reading would give.
    EXPECT_EQ(Tools::GetNextWeekMondayTime(), localMidnight(2024y / March / 11));

    EXPECT_EQ(Tools::InstallDay(), 0);
    // 72 hours ahead makes three days since the install day read above.
    GetServerTime::SetGetTime(Tools::GetAfterTime(72));
    EXPECT_EQ(Tools::InstallDay(), 3);

    ExpectError("时间戳转本地时间错误:");
    // A time too large to convert logs the error and gives the epoch. The next value is 31
    // December 9999, 00:00 UTC, which still converts, as 5:30 more stays within that year.
    EXPECT_EQ(Tools::GetDateTime(std::numeric_limits<std::int64_t>::max()).ToString(), "1970-01-01 00:00:00");
    EXPECT_EQ(Tools::GetDateTime(253402214400, true).Year(), 9999);
}

TEST_F(ToolsTest, APositiveZoneOnceRememberedStays)
{
    Preferences::SetInt("utcOffset", 18000);
    Clock::MakeVirtual(Clock::Wall(), -5h);
    GetServerTime::DataStandardTime();
    // The zone is now -5h, yet the stored +5h is still the one in use.
    EXPECT_EQ(GetServerTime::UTC_Offset(), 18000);
}

TEST_F(ToolsTest, DurationsAndColoursAreWrittenAndRead)
{
    EXPECT_EQ(Tools::FormatTime(3725), "01:02:05");
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second; the sign goes in front of the whole.
    EXPECT_EQ(Tools::FormatTime(-90061), "-1.01:01:01");
    EXPECT_EQ(Tools::FormatTime1(3609, false), "1:00:09");
    // With true the whole day is dropped and 125 seconds remain.
    EXPECT_EQ(Tools::FormatTime1(86400 + 125, true), "00:02:05");
    EXPECT_EQ(Tools::FormatTime1(-1, false), "00:00");
    EXPECT_EQ(Tools::GetColorHex("Red"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Tools::GetColorHex("#12"), kClear);
}

} // namespace
} // namespace lk
