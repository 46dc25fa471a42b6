/*
 * Plays the game from its start under different clocks, calendars, platforms and stored
 * identities, and checks whether the opening notice can be reached or a popup bars the way. What
 * must hold from the first frame on, such as the clock, the platform or the phone's plugins, goes
 * into beforeStart; the script given to Play then acts as the player. The server belongs to the
 * fixture and outlasts a single Play, so request counts add up over a whole test and what one Play
 * remembered can spare the next a request.
 */
#include "compliance/AuthData.h"
#include "compliance/Authentication_Flow.h"
#include "compliance/ComplianceTest.h"
#include "compliance/privacy/PermissionQuery.h"
#include "compliance/privacy/Pop_PermissionsRequest.h"
#include "compliance/taptap/TapTapPlugin.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/time/DateTime.h"
#include "core/time/GetServerTime.h"
#include "desktop/device/DesktopAppUtils.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "services/Plugins.h"
#include "services/android/NativeMessage.h"
#include "shell/AppLaunch.h"

#include <httplib.h>

namespace lk {
namespace {

using namespace std::chrono;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* kCalendar = "/api/getHolidayDate.php";
constexpr const char* kBlock = "Pop_NonageTip/Btn_Know";
// January takes local times, and this offset turns them into UTC. PlayAsMinor hands the same
// offset to the virtual clock, so both must agree or the play hour would shift.
constexpr hours kZone = 8h;

// A phone with TapTap on it, which notes what it is asked for.
struct Phone : DesktopAppUtils, TapTapPlugin, PermissionQuery {
    // One object fills all three slots, so the calls of the three interfaces land in one list in
    // the order in which the game made them.
    static void Install()
    {
        const auto phone = std::make_shared<Phone>();
        Plugins::Slot<AppUtils>() = phone;
        Plugins::Slot<TapTapPlugin>() = phone;
        Plugins::Slot<PermissionQuery>() = phone;
    }

    bool isAppInstalled(std::string_view package) override { return package == "com.taptap"; }
    void requestPermissions(std::string_view permissions) override { calls.emplace_back(permissions); }
    void ShowWeb(std::string_view url) override { calls.emplace_back(url); }
    // Only the phone state counts as granted already. The storage permissions therefore remain to
    // be asked for.
    bool IsGranted(std::string_view permission) override { return permission.ends_with("PHONE_STATE"); }

    void TapTapInit(std::string_view clientId) override { calls.emplace_back(clientId); }
    void TapTapAnti(std::string_view userId) override { calls.emplace_back(userId); }
    void leaveGame() override { calls.emplace_back("leave"); }
    void enterGame() override { calls.emplace_back("enter"); }
    void TapTapLogin() override {}
    void GetAccessToken() override {}
    void GetCurrentProfile() override {}

    static inline std::vector<std::string> calls;
};

// The calendar is served from the constructor, so a test can replace it before its first Play. It
// makes Wednesday the 29th a day off and Sunday the 26th a working day.
class FlowTest : public ComplianceTest {
protected:
    // January 2025 has its Fridays on the 17th and 24th.
    FlowTest() { server.Serve(kCalendar, R"({"holiday": ["20250129"], "notrestday": ["20250126"]})"); }

    // For example, January(18, 20h) is 12:00 UTC on the 18th, which the virtual clock shows as
    // 20:00.
    static sys_seconds January(int day, minutes localTime) { return sys_days(2025y / 1 / day) + localTime - kZone; }

    // Starts the game at that moment with a minor's identity stored before the script takes its
    // first step. It assigns beforeStart, so a test that uses this helper has to make other
    // preparations inside the script.
    void PlayAsMinor(sys_seconds time, const std::function<void(Player&)>& script)
    {
        // The time is captured by value because beforeStart outlives this call.
        beforeStart = [time] { Clock::MakeVirtual(time, kZone); };
        Play([&](Player& player) {
            AuthData::SaveGetCosUserState();
            AuthData::SaveAuthentication("Minor", kMinor);
            script(player);
        });
    }

    long CalendarRequests() const { return std::ranges::count(server.Requests(), kCalendar); }
};

TEST_F(FlowTest, ExemptBuildsStoreAnAdultAndOpenNothing)
{
    for (const char* settings : {"default", "gold"}) {
        // A new folder for each turn: the adult stored under the first settings could otherwise
        // let the second through.
        const TempFolder newPlayer;
        options.dataDir = newPlayer.Path();
        UseSettings(settings);
        Play([](Player& player) {
            ExpectFree(player);
            EXPECT_TRUE(AuthData::IsAgreement() && Authentication_Flow::isAuth() && !Authentication_Flow::isNonage());
        });
    }
}

// A popup that was destroyed together with the overlay must no longer count as open. If it did,
// the overlay would stay after Btn_Know and go on covering Start.
TEST_F(FlowTest, TheOverlayGoesWithItsLastPopupWhateverWentDownWithAnEarlierOne)
{
    options.settings.reset();
    Play([](Player& player) {
        player.Tap("Confirm");
        Authentication_Flow::ShowMsg("Destroyed with the overlay");
        Authentication_Flow::DestroyRoot(true);

        player.Tap("AgeRating");
        Authentication_Flow::AddChild(player.Find("Pop_AgeTip"));
        EXPECT_FALSE(Player::FindReachable("Start"));
        player.Tap("Btn_Know");
        EXPECT_TRUE(Player::FindReachable("Start"));
    });
}

// Play is allowed from 20:00 up to, but not including, 21:00. Within that hour the calendar
// overrules the weekday in both directions: the worked Sunday is barred and the free Wednesday is
// open.
TEST_F(FlowTest, AMinorPlaysOnlyInTheHourAndOnTheDays)
{
    // The last field is the running total after the row, so the order of the rows matters and a
    // new row can shift the totals below it.
    struct Case {
        int day;
        minutes time;
        bool mayPlay;
        long requestsSoFar;
    };
    // Outside the hour the clock alone decides and no request goes out, hence 0 for 19:59 and
    // 21:00. At 20:00 the calendar is fetched once, and 20:59 on the same day still finds 1. Each
    // later day asks again, which gives 2, 3, 4 and 5.
    for (const Case& each : {
             Case{18, 19h + 59min, false, 0}, // Saturday
             Case{18, 21h, false, 0}, Case{18, 20h, true, 1}, Case{18, 20h + 59min, true, 1},
             Case{20, 20h + 30min, false, 2}, // Monday
             Case{24, 20h + 30min, true, 3},  // Friday
             Case{26, 20h + 30min, false, 4}, // a Sunday that is worked
             Case{29, 20h + 30min, true, 5},  // a Wednesday off
         }) {
        SCOPED_TRACE(fmt::format("day {}, minute {}", each.day, each.time.count()));
        PlayAsMinor(January(each.day, each.time), [&](Player& player) {
            if (each.mayPlay)
                return ExpectFree(player);
            ExpectHeldAt(player, kBlock);
            Snapshot(player, "minor_blocked");
            player.Tap(kBlock);
            EXPECT_TRUE(Frame::QuitRequest());
        });
        EXPECT_EQ(CalendarRequests(), each.requestsSoFar);
    }
}

// On the real clock: a virtual one has a single offset.
TEST(PlayHour, FollowsSummerTime)
{
    // Central European time: one hour ahead of UTC in winter, two from the last Sunday of March to
    // the last of October. The C library takes up the new value with tzset.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const auto hourAt = [](sys_seconds utc) {
        return DateTimeExtension::ToDateTime(utc.time_since_epoch().count(), true).value().Hour();
    };
    // 19:00 UTC plus one hour in January and 18:00 UTC plus two in July both give 20. January's
    // offset kept all year would give 19 in July.
    EXPECT_EQ(hourAt(sys_days(2025y / 1 / 17) + 19h), 20);
    EXPECT_EQ(hourAt(sys_days(2025y / 7 / 18) + 18h), 20);
}

// The moment is a Friday at 20:00, when a minor may play, so each block here comes from the
// calendar alone: a page that is not JSON, a status of 500 despite a JSON body, and a changed
// host.
TEST_F(FlowTest, AFailedCalendarBlocksButIsNotRemembered)
{
    const auto expectBlock = [](Player& player) { ExpectHeldAt(player, kBlock); };
    const sys_seconds friday = January(17, 20h);
    server.Serve(kCalendar, "<html>");
    PlayAsMinor(friday, expectBlock);
    server.Handle(kCalendar, [](const auto&, httplib::Response& response) {
        response.status = 500;
        response.body = R"({"error": "busy"})";
    });
    PlayAsMinor(friday, expectBlock);
    PlayAsMinor(friday, [&](Player& player) {
        Settings::Overlay(R"({"web": {"apiHost": ""}})");
        expectBlock(player);
    });
    // The same Friday opens as soon as an answer can be read, so none of the failures was stored
    // for the day. A calendar without lists is valid and leaves the weekday to decide.
    server.Serve(kCalendar, "{}");
    PlayAsMinor(friday, ExpectFree);
}

TEST_F(FlowTest, AResumeChecksAgainAndDisturbsNobodyWhoMayPlay)
{
    PlayAsMinor(January(17, 20h), [](Player& player) {
        ExpectFree(player);
        Resume(player);
        ExpectFree(player);

        // 21:00 is the first moment barred to minors. The adult stored next must not be touched by
        // it, and the age popup left open shows that a resume does not clear the overlay.
        GetServerTime::SetGetTime(January(17, 21h).time_since_epoch().count());
        AuthData::SaveAuthentication("Adult", kAdult);
        Authentication_Flow::OpenAgeTip("Still open");
        Resume(player);
        EXPECT_THAT(Player::Texts(), Contains("Still open"));
        player.Tap("Btn_Know");
        ExpectFree(player);

        AuthData::SaveAuthentication("Minor", kMinor);
        // Two resumes in a row must not stack a second block popup on the first.
        Resume(player);
        Resume(player);
        ExpectHeldAt(player, kBlock);
        EXPECT_EQ(Player::FindAll(kBlock).size(), 1u);
    });
}

// With TapTap installed, the game's own verification popup stays away and the notice is barred
// until the state 500 arrives. Other states, and one that is no number, must not let the player
// in.
TEST_F(FlowTest, TapTapTakesTheVerificationOverUntilItLetsThePlayerIn)
{
    beforeStart = Phone::Install;
    Play([this](Player& player) {
        int ends = 0;
        AppLaunch::OnAuthenticationEnd = Unowned([&] { ++ends; });
        // The log is forced open so that the check for the token below looks at a log that is
        // really being written.
        Log::SetForceOpenLog(true);
        // Sends a message as the native side would, then gives the game two seconds to act on it.
        const auto answer = [&](std::string message, std::string text) {
            SendNativeMessage("Z_SDK/TapTap", std::move(message), std::move(text));
            player.Wait(2s);
        };

        player.Find("Notice/Confirm");
        answer("NativeLoginCallBack", "secret-token");
        answer("AntiState", "9002");
        answer("AntiState", "unreadable");
        Resume(player);
        EXPECT_FALSE(Player::FindReachable("Notice/Confirm") || IsShown("Btn_IDcheck") || Logged("secret-token"));
        EXPECT_THAT(Phone::calls, ElementsAre(Settings::GetString("build.tapTapClientId"), Tools::GetTkID(),
                                              Tools::GetTkID(), "leave", "enter"));

        answer("AntiState", "500");
        ExpectFree(player);
        // One end over the whole script: the earlier answers must not have reported any.
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(Authentication_Flow::isNonage());
    });
}

TEST_F(FlowTest, OffAndroidTheGameStartsOnlyAfterTheAgreement)
{
    beforeStart = [] { Device::SetPlatform(RuntimePlatform::IPhonePlayer); };
    Play([](Player& player) {
        player.Tap("Btn_Refuse");
        player.Wait(1s);
        Snapshot(player, "privacy");
        EXPECT_THAT(Player::Texts(), Contains("须同意才能进入游戏"));
        EXPECT_TRUE(IsShown("NoPermissions"));
        // The fifth tap switches the log on and the tenth off again, so it is on after taps 5 to
        // 9.
        for (int taps = 1; taps <= 10; ++taps) {
            player.Tap("LogSwitch");
            EXPECT_EQ(Log::ForceOpenLog(), taps >= 5 && taps < 10) << taps;
        }
        // Waiting must not get round the refusal: the notice is not even built until the agreement
        // is given.
        player.Wait(8s);
        EXPECT_FALSE(AuthData::IsAgreement() || IsShown("Notice"));
        // Only Android's bundles are packed.
        Device::SetPlatform(RuntimePlatform::Android);
        player.Tap("Btn_Permissions");
        ExpectHeldAt(player, "Btn_IDcheck");
        EXPECT_TRUE(AuthData::IsAgreement());
    });
}

// Of the five names only the two storage permissions are left: the phone state is granted already,
// and "unexplained" has no text to show.
TEST_F(FlowTest, ThePromptAsksOnlyForMissingPermissionsThatItCanExplain)
{
    options.settings.reset();
    beforeStart = [] {
        Phone::Install();
        Settings::Overlay(R"({"build": {"termsUrl": "https://terms", "privacyUrl": "https://privacy"}})");
    };
    Play([](Player& player) {
        const std::string read = "android.permission.READ_EXTERNAL_STORAGE";
        const std::string write = "android.permission.WRITE_EXTERNAL_STORAGE";
        ExpectFree(player);
        AuthData::SaveAgreement("0");
        Pop_PermissionsRequest::IfNeedOpen({write, "", "unexplained", "android.permission.READ_PHONE_STATE", read}, {});
        player.Tap("Terms");
        player.Tap("Privacy");
        Snapshot(player, "permissions");
        // Reading and writing the storage share one explanation, so two permissions make a single
        // row.
        EXPECT_EQ(Player::FindAll("Rows/Row").size(), 1u);
        player.Tap("Btn_Permissions");
        ExpectFree(player);
        // The pages come first because they were tapped first. The permissions go out in one
        // request, joined by a comma in the order in which they were passed in.
        EXPECT_THAT(Phone::calls, ElementsAre("https://terms", "https://privacy", write + "," + read));
    });
}

} // namespace
} // namespace lk
