/*
 * Types names and identity numbers into the verification popup, lets the fixture's server answer,
 * and checks what the game shows, stores and sends. The typed name picks the answer: "Fails",
 * "Down" or "Slow" each take another path through the check and the query that can follow it.
 * Several tests run one Play after another on the same data folder and cloud, so what the first
 * one left decides how the next one starts. The tests at the end call the number checks and the
 * service functions directly, without a player.
 */
#include "compliance/AuthData.h"
#include "compliance/ComplianceTest.h"
#include "compliance/minors/Pop_NonageTip.h"
#include "compliance/verification/Authentication.h"
#include "compliance/verification/AuthenticationAsset.h"
#include "compliance/verification/Pop_Authentication.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/storage/UserData.h"
#include "engine/base/Files.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/system/Settings.h"
#include "engine/ui/controls/TextField.h"
#include "support/EngineTest.h"

#include <httplib.h>

#include <latch>

namespace lk {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kName = "欧阳小梅";
// Shared by failures that bring no usable answer. Texts are compared whole, so the spaces and the
// line break belong to the expectation.
constexpr const char* kNetworkToast = "实名认证失败,请检查您的网络 \r\n Code:-1";

// The static helpers work inside a running script. VerifyAndUpload and Reinstall start a Play of
// their own and so belong outside one.
class VerificationTest : public ComplianceTest {
protected:
    // The old text is cleared through the component, because typing would add to what an earlier
    // try left there. The new text then goes through a tap and the keyboard like a player's.
    static void Fill(Player& player, std::string_view input, std::string text)
    {
        player.Find(input)->GetComponent<TextField>()->SetText("");
        player.Tap(input);
        player.Type(std::move(text));
    }

    // Returns right after the tap, without waiting for an answer, so a caller can look at the
    // loading dialog or type on while the check runs.
    static void Submit(Player& player, std::string name, std::string number)
    {
        Fill(player, "Inpt_Name", std::move(name));
        Fill(player, "Inpt_IDnumber", std::move(number));
        player.Tap("Btn_IDcheck");
    }

    // Follows one toast from its coming to its going. Waiting for the end matters when refusals
    // come in a row, since the next call could otherwise take the old toast for its own.
    // Afterwards the popup must be ready for another try and nobody verified.
    static void ExpectRefusal(Player& player, const std::string& toast)
    {
        player.WaitUntil([] { return IsShown("FloatingToast"); }, "a toast");
        // Gives the toast time to settle before its text is read and the picture is taken.
        player.Wait(500ms);
        EXPECT_THAT(Player::Texts(), Contains(toast));
        Snapshot(player, "verification_refused");
        player.WaitUntil([] { return !IsShown("FloatingToast"); }, "the toast to go");
        ExpectHeldAt(player, "Btn_IDcheck");
        EXPECT_FALSE(Authentication_Flow::isAuth());
    }

    void VerifyAndUpload()
    {
        Play([this](Player& player) {
            Log::SetForceOpenLog(true);
            ExpectHeldAt(player, "Btn_IDcheck");
            EXPECT_FALSE(IsShown("Btn_Test成年"));
            Snapshot(player, "verification");
            Submit(player, kName, kAdult);
            ExpectFree(player);
            EXPECT_EQ(AuthData::GetPi(), kPlayerId);
            // The upload runs on after the game is free. Ending the Play before this line is
            // logged could leave the cloud without the identity that later Plays look for.
            player.WaitUntil([this] { return Logged("上传数据成功"); }, "the upload");
        });
    }

    // Leaves the device its id, and nothing else.
    void Reinstall()
    {
        // The identity lives in the preferences, in the file and in memory. The copy in memory is
        // emptied as well, since it could otherwise be written back.
        Play([](Player&) {
            Preferences::DeleteAll();
            fs::remove(UserData::FilePath());
            *UserData::GetData() = {};
        });
    }

    // A plain search through the bytes of the files and the uploaded objects, so it finds a secret
    // only where it stands in clear text. The folder limits the files alone; the objects are
    // searched on every call.
    void ExpectNowhere(const std::vector<std::string>& secrets, const fs::path& folder) const
    {
        for (const std::string& secret : secrets) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file())
                    EXPECT_EQ(ReadWholeFile(entry)->find(secret), std::string::npos) << secret << " is in " << entry;
            }
            for (const auto& [key, object] : objects)
                EXPECT_THAT(object, Not(HasSubstr(secret)));
        }
    }
};

TEST_F(VerificationTest, AnAdultIsAskedOnceAndLeavesNothingInTheClear)
{
    VerifyAndUpload();
    // The cloud is asked once whether it knows the player and once to store the identity.
    EXPECT_THAT(credentialRequests, ElementsAre("get user", "put user"));
    EXPECT_TRUE(Logged("[实名认证]==="));
    ExpectNowhere({kName, kAdult, Tools::md5(kAdult), kRemoteKey}, dataFolder.Path());
    // The player id is only kept out of the logs; this line makes no claim about the other files.
    ExpectNowhere({kPlayerId}, dataFolder / "logs");

    // The second start gets in from the stored identity alone. The count of credential requests,
    // still 2 afterwards, shows that the cloud was left in peace.
    Play([](Player& player) {
        ExpectFree(player);
        EXPECT_EQ(AuthData::GetName(), kName);
        // A value that was never encrypted is handed back as it stands instead of being lost as
        // unreadable.
        Preferences::SetString("AuthenticationName", "stored in the clear");
        EXPECT_EQ(AuthData::GetName(), "stored in the clear");
    });
    EXPECT_EQ(credentialRequests.size(), 2u);
}

// All tries run in one Play, so each also proves that the one before it left the popup usable.
// "Slow" comes last because it succeeds and closes the popup.
TEST_F(VerificationTest, EveryRefusalLeavesThePopupReadyForAnotherTry)
{
    Play([](Player& player) {
        Log::SetForceOpenLog(true);
        const std::string checkBoth = "实名认证失败,请检查姓名与身份证号码 \r\n Code:";
        Submit(player, kName, "123");
        ExpectRefusal(player, checkBoth + "-2");
        for (const auto& [name, toast] : std::vector<std::pair<std::string, std::string>>{
                 {"Fails", checkBoth + "0"},
                 {"NoData", checkBoth + "0"},
                 {"Quoted", checkBoth + "2001"},
                 {"Nonsense", kNetworkToast},
                 {"Down", kNetworkToast},
                 {"Stuck", "实名认证失败,请检查姓名与身份证号"},
             }) {
            SCOPED_TRACE(name);
            Submit(player, name, kAdult);
            ExpectRefusal(player, toast);
        }
        Submit(player, "Slow", kAdult);
        EXPECT_TRUE(IsShown("LoadingDialog"));
        ExpectFree(player);
    });
    // The total covers the whole script, so another name that leads to queries changes it.
    EXPECT_EQ(std::ranges::count(server.Requests(), "/idcard/authentication/query"), 10 + 2);
    ExpectNowhere({"Quoted", kAdult, Tools::md5(kAdult)}, dataFolder.Path());
}

// "Slow" is used because its check ends without a result and the game has to query for it. That
// second request is the one cut off here.
TEST_F(VerificationTest, AQueryThatBreaksOffIsANetworkFailureAndLogsNoHash)
{
    server.Drop("/idcard/authentication/query");
    Play([](Player& player) {
        Submit(player, "Slow", kAdult);
        ExpectRefusal(player, kNetworkToast);
    });
    ExpectNowhere({Tools::md5(kAdult)}, dataFolder.Path());
}

TEST_F(VerificationTest, AServiceThatNeverAnswersTimesOut)
{
    // The handler blocks on the latch and so never answers while the game runs. It shares
    // ownership, so the latch lives as long as the handler may still wait on it.
    const auto ended = std::make_shared<std::latch>(1);
    server.Handle("/idcard/authentication/check", [ended](const auto&, auto&) { ended->wait(); });
    Play([](Player& player) {
        Submit(player, kName, kAdult);
        // Two attempts of 30 s each.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // After 29.5 seconds the dialog must still stand. One more second takes the attempt
            // past its 30, and the step lets the game notice it. The first round starts the second
            // attempt, the second one ends in the toast.
            Clock::Advance(29s);
            player.Wait(500ms);
            EXPECT_TRUE(IsShown("LoadingDialog"));
            Clock::Advance(1s);
            player.Step();
        }
        EXPECT_FALSE(IsShown("LoadingDialog"));
        ExpectRefusal(player, kNetworkToast);
    });
    // Releases the waiting handler. Without this its thread would wait for ever and the server
    // could not shut down.
    ended->count_down();
}

// While the check of "Slow" runs, an adult's data is typed over it and submitted again. The result
// must belong to what was sent: the minor is stored and blocked, and the second tap sends no check
// of its own.
TEST_F(VerificationTest, WhatIsTypedDuringACheckIsNotWhatGetsVerified)
{
    Play([](Player& player) {
        ExpectHeldAt(player, "Btn_IDcheck");
        // Only Android has the dialog that keeps fingers off the inputs.
        Device::SetPlatform(RuntimePlatform::IPhonePlayer);
        Submit(player, "Slow", kMinor);
        Submit(player, kName, kAdult);
        ExpectHeldAt(player, "Pop_NonageTip/Btn_Know");
        EXPECT_EQ(AuthData::GetName(), "Slow");
        EXPECT_EQ(AuthData::GetIDNumber(), kMinor);
    });
    EXPECT_EQ(std::ranges::count(server.Requests(), "/idcard/authentication/check"), 1);
}

// Three new installations meet the identity that the first Play uploaded: one takes it over, one
// declines it for another name, and one loses it just before confirming.
TEST_F(VerificationTest, AFreshInstallationIsOfferedTheIdentityInTheCloud)
{
    VerifyAndUpload();
    Reinstall();
    Play([](Player& player) {
        ExpectHeldAt(player, "Btn_Cancel");
        // The offer shows just the first character of the name and the first four digits of the
        // number, enough for the owner to recognise them.
        EXPECT_THAT(Player::Texts(), Contains("姓名:欧*** \n身份证:1101**************"));
        Snapshot(player, "already_registered");
        player.Tap("Btn_Know");
        ExpectFree(player);
        EXPECT_EQ(AuthData::GetIDNumber(), kAdult);
    });
    // Still the one check from VerifyAndUpload: taking over the stored identity does not verify it
    // again.
    EXPECT_EQ(std::ranges::count(server.Requests(), "/idcard/authentication/check"), 1);

    Reinstall();
    Play([](Player& player) {
        player.Tap("Btn_Cancel");
        ExpectHeldAt(player, "Btn_IDcheck");
        Submit(player, "Another", kAdult);
        ExpectFree(player);
    });

    Reinstall();
    Play([](Player& player) {
        ExpectHeldAt(player, "Btn_Cancel");
        // As if the file had been lost by the time it was read again.
        UserData::GetData()->SetIDNumber("");
        // The button must look at the number again when it is pressed and fall back to the popup,
        // not count the player as verified.
        player.Tap("Btn_Know");
        ExpectHeldAt(player, "Btn_IDcheck");
        EXPECT_FALSE(Authentication_Flow::isAuth());
    });
}

TEST_F(VerificationTest, ADeveloperVerifiesWithATestIdentityAndCanSendABehaviourReport)
{
    beforeStart = [] { Settings::Overlay(R"({"build": {"db": 500}})"); };
    Play([this](Player& player) {
        // This button fills in the identity, so the check can be pressed without typing anything.
        player.Tap("Btn_Test成年");
        Snapshot(player, "verification_developer");
        player.Tap("Btn_IDcheck");
        ExpectFree(player);
        Authentication::Loginout("ai", "pi", 1);
        // The report is sent in the background. Waiting for its answer keeps the Play alive until
        // the server has it.
        player.WaitUntil([this] { return Logged("Post:") && Logged("[实名认证]===\n"); }, "the report's answer");
    });
    // The report carries a hash in place of the "ai" passed in. The time is matched by its ten
    // digits only, as its value is not fixed here.
    EXPECT_THAT(behaviourReports,
                ElementsAre(testing::MatchesRegex(R"(\{"collections":\[\{"no":1,"si":")" + Tools::md5("zentorai")
                                                  + R"(","bt":1,"ot":[0-9]{10},"ct":0,"pi":"pi"\}\]\})")));
}

TEST_F(VerificationTest, TheRemoteCredentialsAreAskedForUntilTheyArrive)
{
    // A round is two requests, each tried twice. The service refuses what the build's own key has signed.
    const auto asked = std::make_shared<std::atomic<int>>(0);
    // Counting is atomic because handlers run on the server's threads. Requests 1 to 4 are the
    // whole first round, two times two, and get a 503; the fifth belongs to the next round and
    // brings the credentials.
    server.Handle("/api/get_authentication_setting.php", [asked](const auto&, httplib::Response& response) {
        response.status = ++*asked <= 4 ? 503 : 200;
        response.body = fmt::format(
            R"({{"data": [{{"name": "universal", "appID": "remote-app", "secretKey": "{}", "bizId": "1234567890"}}]}})",
            kRemoteKey);
    });
    Play([](Player& player) {
        ExpectHeldAt(player, "Btn_IDcheck");
        Submit(player, kName, kAdult);
        // Getting in proves that the remote key was used for signing.
        ExpectFree(player);
    });
    // After the first good answer the game stops asking.
    EXPECT_EQ(*asked, 5);
}

// A code such as "A1" becomes the last part of the test address. The handlers return the bizId
// header as the error code, so the 77 seen below shows that the test credentials were sent along.
TEST_F(VerificationTest, TestModeHasItsOwnCredentialsAndAddresses)
{
    const std::vector<std::string> paths = {"/test/authentication/check/A1", "/test/authentication/query/A2",
                                            "/test/collection/loginout/A3"};
    for (const std::string& path : paths) {
        server.Handle(path, [](const httplib::Request& request, httplib::Response& response) {
            response.body = fmt::format(R"({{"errcode": {}}})", request.get_header_value("bizId"));
        });
    }
    Play([this](Player& player) {
        Log::SetForceOpenLog(true);
        ExpectHeldAt(player, "Btn_IDcheck");
        Settings::Overlay(fmt::format(R"({{"verification": {{"test": {{"host": "{}"}}}}}})", server.Url("")));
        // A reference to the configuration in use, so the changes apply from the next request on.
        AuthenticationAsset& config = *AuthenticationAsset::GetConfig();
        config.isTest = true;
        config.appID_test = "remote-app";
        config.secretKey_test = kRemoteKey;
        config.bizId_test = "77";

        std::vector<int> codes;
        const auto note = Unowned([&](const ResponseData& response) { codes.push_back(response.errcode); });
        Authentication::Loginout("ai", "pi", 1, "A3");
        // Loginout takes no callback here, so its answer can only be seen in the log.
        player.WaitUntil([this] { return Logged(R"({"errcode":77})"); }, "the report's answer");
        Authentication::GetIdCard(kName, kAdult, "ai", note, "A1");
        Authentication::QueryIdCard("ai", note, "A2");
        player.WaitUntil([&] { return codes.size() == 2; }, "both answers");
        EXPECT_THAT(codes, ElementsAre(77, 77));

        // Without a test code the report goes to the usual address.
        config.bizId_test = "1234567890";
        Authentication::Loginout("ai", "pi", 0);
        player.WaitUntil([this] { return Logged("[实名认证]===\n"); }, "the second report's answer");
    });
    // Just one report: the first went to the test address, whose handler does not collect it.
    EXPECT_THAT(behaviourReports, ElementsAre(testing::ContainsRegex(R"("di":"0{32}","ct":2,"pi":"pi")")));
}

using IdentityTest = EngineTest;

TEST_F(IdentityTest, NumbersAreCheckedAndGiveTheAgeOnTheFifteenthOfJanuary2025)
{
    // On 15 January 2025 a birthday on that day already counts, which gives 18, while one on the
    // 16th still gives 17. The check character may be a small x, and a birth date in 2030 passes
    // with an age of -5.
    const std::vector<std::pair<std::string, int>> sound = {
        {"110101199003071233", 34}, {"11010119900307125X", 34}, {"11010119900307125x", 34},
        {"110101200701150014", 18}, {"11010120070116001X", 17}, {"110101203001010014", -5},
    };
    for (const auto& [number, age] : sound) {
        EXPECT_TRUE(Pop_Authentication::CheckChinaIDCardNumberFormat(number)) << number;
        EXPECT_EQ(Pop_NonageTip::CalculateAge(number), age) << number;
    }
    // 990101199003071237 and 110101199002301236 have correct check digits, so the region 99 and
    // the 30th of February must be what refuses them. A refused number gives the age 0.
    for (const char* number :
         {"", "11010119900307123", "1101011990030712333", "110101199003071234", "990101199003071237",
          "110101199002301236", "01010119900307123X", "+10101199003071233", "110101 99003071233"}) {
        EXPECT_FALSE(Pop_Authentication::CheckChinaIDCardNumberFormat(number)) << number;
        EXPECT_EQ(Pop_NonageTip::CalculateAge(number), 0) << number;
    }
    EXPECT_FALSE(Pop_NonageTip::IsMinor(Settings::GetString("verification.placeholderNumber")));
}

// The assets path points to a folder without settings. Both callbacks have to come during the
// calls themselves, since no frame runs before the codes are compared.
TEST_F(IdentityTest, WithoutItsSettingsTheClientStillAnswers)
{
    Device::SetStreamingAssetsPath(dataFolder.Path());
    std::vector<int> codes;
    const auto note = Unowned([&](const ResponseData& response) { codes.push_back(response.errcode); });
    Authentication::GetIdCard(kName, OnlineTest::kAdult, "ai", note);
    Authentication::QueryIdCard("ai", note);
    EXPECT_THAT(codes, ElementsAre(-1, -1));
}

} // namespace
} // namespace lk
