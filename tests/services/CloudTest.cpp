/*
 * Runs the cloud save, the cloud identity, the agreed time and the promotions against a local
 * server whose routes can be served, dropped or held back. Requests go through helpers that turn a
 * callback into a return value and check that it came once. Many tests play several sessions in a
 * row, so that what one leaves on the server or on disk is met by the next. The CosTest cases need
 * no running game and call the services directly.
 */
#include "core/Log.h"
#include "core/crypto/Crypto.h"
#include "core/storage/UserData.h"
#include "core/storage/ZipHelper.h"
#include "core/time/GetServerTime.h"
#include "data/records/GameDataMgr.h"
#include "data/remote/RemoteConfig.h"
#include "engine/base/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "engine/ui/graphics/Image.h"
#include "services/cloud/CosConst.h"
#include "services/cloud/CosMgr.h"
#include "services/cloud/CosTime.h"
#include "services/cloud/CosZipUtil.h"
#include "services/promotion/SelfADCfgs.h"
#include "services/promotion/SelfADRequest.h"
#include "shell/GameMgr.h"
#include "support/EngineTest.h"
#include "support/Errors.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>

namespace lk {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::MatchesRegex;

// Starts an operation and gives its one answer. No dialog may be left by then.
template <class Result, class Start>
std::decay_t<Result> AnswerOf(Player& player, Start start)
{
    // Shared ownership lets an answer that comes after this function has returned still find its
    // list. The decayed type stores a copy, since a Result that is a reference may not outlive the
    // callback.
    const auto answers = std::make_shared<std::vector<std::decay_t<Result>>>();
    start(Callback<Result>(Unowned([answers](Result answer) { answers->push_back(answer); })));
    player.WaitUntil([&] { return !answers->empty(); }, "the answer");
    // The extra frames give a second answer time to arrive; without them the count of one would
    // prove little.
    player.Step(5);
    EXPECT_EQ(answers->size(), 1u);
    EXPECT_THAT(Player::FindAll("LoadingDialog"), IsEmpty());
    return answers->front();
}

template <class Ret>
Ret Ask(Player& player, void (CosMgr::*operation)(std::string, Callback<const Ret&>) const, std::string unionID = "abc")
{
    // Capturing by reference is enough because AnswerOf calls the start function before it
    // returns.
    return AnswerOf<const Ret&>(player, [&](auto done) { (CosMgr::Instance()->*operation)(unionID, done); });
}

bool Zip(Player& player, bool isLog = false)
{
    return AnswerOf<bool>(player, [&](auto done) { CosZipUtil::ZipData(done, isLog); });
}

bool Restore(Player& player)
{
    return AnswerOf<bool>(player, [](auto done) { CosZipUtil::UnZipData(done, true); });
}

class CloudTest : public OnlineTest {
protected:
    // On a channel that sends nothing by itself, once the game has started.
    void PlayOnline(const std::function<void(Player&)>& script)
    {
        Play([&](Player& player) {
            // The overlay comes before the wait, so the setting holds while the title scene is
            // still loading.
            Settings::Overlay(R"({"build": {"overseasMediation": true}})");
            player.WaitUntil([] { return GameMgr::Instance && GameMgr::Instance->m_StartHome; }, "the title scene");
            script(player);
        });
    }
};

TEST_F(CloudTest, SavesGoUpAndComeBackInPlaceOfNewerOnes)
{
    PlayOnline([](Player& player) {
        // A missing object is an outcome of its own for HeadData: code 0 and type NoData, yet not
        // a success. GetData reports the same absence as a plain 404.
        const CosHeadRet missing = Ask(player, &CosMgr::HeadData);
        EXPECT_TRUE(missing.Type() == CosHeadRet::HeadRetType::NoData && missing.code == 0 && !missing.IsSuc());
        EXPECT_EQ(Ask(player, &CosMgr::GetData).code, 404);

        // The order decides the outcome: "Uploaded" is saved before the archive is made and
        // travels with it, while "Later" is saved afterwards and exists only locally until the
        // restore.
        GameDataMgr::SaveSetting("Uploaded");
        ASSERT_TRUE(Zip(player));
        EXPECT_TRUE(Ask(player, &CosMgr::PutData).IsSuc());
        EXPECT_TRUE(Ask(player, &CosMgr::HeadData).IsSuc());
        ASSERT_TRUE(Zip(player, true));
        EXPECT_TRUE(Ask(player, &CosMgr::PutLogData).IsSuc());
        GameDataMgr::SaveSetting("Later");
    });
    EXPECT_TRUE(Reported("code:NoSuchKey  msg:No such key."));
    // ElementsAre compares in order, so the log archive under "crashlog" has to come before the
    // save under "data". The log's name carries 14 digits, while the save has one fixed name.
    EXPECT_THAT(objects,
                ElementsAre(Key(MatchesRegex("/ap-chengdu/latchkey-cn/other/crashlog/abc/logdata[0-9]{14}.zip")),
                            Key("/ap-chengdu/latchkey-cn/other/data/abc/clouddata.zip")));

    PlayOnline([](Player& player) {
        const fs::path home = Device::PersistentDataPath();
        // None of these files is in the uploaded archive, so a restore that merely unpacked over
        // the existing folders would leave them behind.
        const std::vector<fs::path> leftovers = {home / "loose", home / "Backup/old", home / "zentor/Data/stray"};
        for (const fs::path& file : leftovers)
            WriteFileAtomically(file, "x");
        // A file from an earlier download must not be mixed into the new one. Its relative name
        // matches the last leftover, so carrying it over could bring that one back.
        WriteFileAtomically(CosConst::downlocalDir() / "temp/Data/stray", "of an earlier download");

        EXPECT_TRUE(Ask(player, &CosMgr::GetData).IsSuc());
        EXPECT_TRUE(Restore(player));
        for (const fs::path& file : leftovers)
            EXPECT_FALSE(exists(file)) << file;
    });
    // A new session reads the settings as the restore left them on disk: the earlier one is back
    // and the later one is gone.
    PlayOnline([](Player&) {
        EXPECT_TRUE(GameDataMgr::IsDo_Setting("Uploaded"));
        EXPECT_FALSE(GameDataMgr::IsDo_Setting("Later"));
    });
}

TEST_F(CloudTest, ARestoreThatCannotFinishChangesNothingAndAHugeSaveIsNotSent)
{
    PlayOnline([this](Player& player) {
        const fs::path home = Device::PersistentDataPath();
        const fs::path zip = CosConst::downlocalDir() / CosConst::localFileName;
        WriteFileAtomically(home / "zentor/Data/mine", "mine");
        ExpectError("Not a zip archive");
        WriteFileAtomically(zip, "no zip");
        EXPECT_FALSE(Restore(player));

        // Its last file would need a folder where a file is.
        WriteFileAtomically(dataFolder / "theirs/data/theirs", "theirs");
        // This archive is well formed, so the restore gets further than with "no zip" before it
        // fails. The checks below then demand that no half-finished state remains: the local file
        // keeps its content and the archive's first file is not there.
        WriteFileAtomically(dataFolder / "theirs/zentor/zentor.data/file", "x");
        ASSERT_TRUE(AnswerOf<bool>(player, [&](auto done) { ZipHelper::AsyncZip(dataFolder / "theirs", zip, done); }));
        EXPECT_FALSE(Restore(player));
        EXPECT_EQ(ReadWholeFile(home / "zentor/Data/mine"), "mine");
        EXPECT_FALSE(exists(home / "zentor/Data/theirs"));

        // Random bytes do not compress, so this many of them already fill the limit, and the
        // archive's own headers and the other files push it over.
        WriteFileAtomically(home / "zentor/noise", Crypto::RandomBytes(CosZipUtil::kMaxZipBytes));
        EXPECT_FALSE(Zip(player));
    });
}

TEST_F(CloudTest, EveryFailureEndsInOneAnswer)
{
    // Each call plays a fresh session, so no token from an earlier one can hide the failure. The
    // two messages are allowed rather than expected because the causes differ: an empty ID logs
    // one and a missing time the other.
    const auto expectNoToken = [this](std::string unionID) {
        PlayOnline([&](Player& player) {
            AllowError("No source gave the time");
            AllowError("用户唯一标识为空");
            EXPECT_EQ(Ask(player, &CosMgr::GetData, unionID).msg, "GetToken fail");
            EXPECT_EQ(Ask(player, &CosMgr::HeadData, unionID).Type(), CosHeadRet::HeadRetType::Error);
        });
    };
    expectNoToken("");
    // An empty ID has to be turned down before a credential request goes out.
    EXPECT_THAT(credentialRequests, IsEmpty());

    PlayOnline([](Player& player) {
        // No archive has been made in this session, so there is nothing to upload.
        ExpectError("CosPutData Data is NULL");
        EXPECT_EQ(Ask(player, &CosMgr::PutData).code, -1);

        ExpectError("Head Error clientEx");
        Settings::Overlay(R"({"cloud": {"storeUrl": ""}})");
        // Failures on the client's side give negative codes, which keeps them apart from statuses
        // such as the 404 for a missing object.
        EXPECT_LT(Ask(player, &CosMgr::HeadData).errorCode, 0);
        EXPECT_LT(Ask(player, &CosMgr::GetData).code, 0);
    });

    // An error object, JSON of the wrong shape and text that is no JSON must all end in the same
    // message. The server did answer in these cases, so "CosPostToken" is reported only once the
    // route is dropped.
    for (const char* refusal : {R"({"err_code": 2})", "[]", "<html>"}) {
        server.Serve("/cos/tmpkey", refusal);
        expectNoToken("abc");
    }
    EXPECT_FALSE(Reported("CosPostToken"));
    server.Drop("/cos/tmpkey");
    expectNoToken("abc");
    EXPECT_TRUE(Reported("CosPostToken"));
    // The time route goes last, after "CosPostToken" has been seen, which leaves "CosTimeError" to
    // be checked for this cause.
    server.Drop("/time_json.php");
    expectNoToken("abc");
    EXPECT_TRUE(Reported("CosTimeError"));
}

TEST_F(CloudTest, TheDialogOfASlowRequestGoesAfterTwentySecondsAndStaysAway)
{
    PlayOnline([](Player& player) {
        bool answered = false;
        CosMgr::Instance()->HeadData("abc", Unowned([&] { answered = true; }));
        EXPECT_THAT(Player::Texts(), Contains("1.连接服务器"));
        // Stretches a single frame to 21 seconds of game time, past the dialog's limit, while
        // hardly any real time passes for the request. If a frame were 20 ms, the scale would be
        // 1050.
        Clock::SetTimeScale(21s / Player::kFrameTime);
        player.Step();
        Clock::SetTimeScale(1);
        // Checks every frame until the answer, since a dialog that came back for just one of them
        // would slip past a check at the end. The loop also keeps "answered" alive for the
        // callback that refers to it.
        while (!answered) {
            ASSERT_THAT(Player::FindAll("LoadingDialog"), IsEmpty());
            player.Step();
        }
    });
}

TEST_F(CloudTest, ADamagedCloudIdentityLeavesTheLocalOneAlone)
{
    PlayOnline([this](Player& player) {
        // PutUser takes no callback, so the test can only learn of the upload from the log line,
        // and logging has to be on before it.
        Log::SetForceOpenLog(true);
        UserData::GetData()->SetIDName("Mine");
        CosMgr::Instance()->PutUser();
        player.WaitUntil([this] { return Logged("上传数据成功"); }, "the upload");
        EXPECT_TRUE(AnswerOf<const CosHeadRet&>(player, [](auto done) { CosMgr::Instance()->HeadUser(done); }).IsSuc());
    });
    ASSERT_THAT(objects, ElementsAre(Key(MatchesRegex("/ap-chengdu/latchkey-cn/user/[0-9a-f]{32}.txt"))));
    objects.begin()->second = "damaged";
    // With the time agreed, the identity record needs no time source.
    server.Drop("/time_json.php");
    PlayOnline([](Player& player) {
        GetServerTime::SetGetTime(1700000000);
        // The error quotes the unreadable content, and the name saved in the first session must
        // survive the failed read.
        EXPECT_THAT(AnswerOf<const CosRet&>(player, [](auto done) { CosMgr::Instance()->GetUser(done); }).msg,
                    testing::HasSubstr("damaged"));
        EXPECT_EQ(UserData::ParseData().value().idName, "Mine");
    });
}

using CosTest = EngineTest;

// Nothing has started the game or the cloud service here. Each request must still call back, with
// -1, because a caller waiting for an answer would otherwise hang.
TEST_F(CosTest, RequestsBeforeInitAreAnswered)
{
    EXPECT_EQ(Ask(player, &CosMgr::GetData).code, -1);
    EXPECT_EQ(Ask(player, &CosMgr::HeadData).statusCode, -1);
    EXPECT_EQ(AnswerOf<const CosRet&>(player, [](auto done) { CosMgr::Instance()->GetUser(done); }).code, -1);
    EXPECT_FALSE(Zip(player));
}

TEST_F(CosTest, ASlowTimeIsAskedForAgainAndTheOldPassCannotEndTheNewOne)
{
    // The public source answers at once. The other fails, and the new pass hears nothing until it has.
    std::atomic<int> publicRequests = 0;
    // The latches and counters are declared before the server and so are destroyed after it; its
    // handlers hold references to them.
    std::latch newPassAsked(1);
    std::latch oldPassFailed(1);
    std::atomic<int> otherRequests = 0;
    LoopbackServer server;
    server.Handle("/play/log/timestamp", [&](const auto&, httplib::Response& response) {
        // The second public request marks the start of the new pass. It lets the other source's
        // handler go on, then holds its own answer back until the old pass has failed.
        if (++publicRequests == 2) {
            newPassAsked.count_down();
            oldPassFailed.wait();
        }
        // The values are milliseconds with a remainder of 999: cutting them gives 1700000000,
        // while rounding would give 1700000001. The two timestamps differ so that the result shows
        // which pass supplied it.
        response.body = publicRequests == 1 ? "1600000000999" : "1700000000999";
    });
    server.Handle("/time_json.php", [&](const auto&, httplib::Response& response) {
        newPassAsked.wait();
        ++otherRequests;
        response.body = R"({"time": 12345})";
    });
    // Both hosts point at the one local server, told apart by path. Doubled braces are literal
    // ones for fmt, and {0} is used twice.
    Settings::Overlay(
        fmt::format(R"({{"cloud": {{"timeHosts": {{"public": "{0}", "international": "{0}"}}}}}})", server.Url("")));

    EXPECT_EQ(AnswerOf<std::int32_t>(player,
                                     [&](auto done) {
                                         CosTime::GetTime("ap-hongkong", done);
                                         // Ten seconds without an agreed time make the service ask
                                         // again. The steps after both failures let them be
                                         // handled while the new pass is still waiting; had they
                                         // ended it, the result would not be the later timestamp.
                                         Clock::Advance(10s);
                                         player.WaitUntil([&] { return otherRequests == 2; }, "both failures");
                                         player.Step(5);
                                         oldPassFailed.count_down();
                                     }),
              1700000000);
}

TEST_F(CosTest, TheLastPromotionForThisAppWinsInTheDevicesLanguage)
{
    // The package name is a comma-separated list compared by whole names. The first two entries
    // match and the later one wins; "com.zentor.latchkey2" only begins with this app's name and
    // does not count.
    const auto entries = SelfADCfgs::Parse(R"({"data": [
        {"packageName": "com.zentor.latchkey", "DownUrl": "first"},
        {"packageName": "a,com.zentor.latchkey", "DownUrl": "second", "I18N": [
            {"systemLanguage": "English", "AppName": "en", "ImageUrl": "en.png"},
            {"systemLanguage": "Japanese", "AppName": "ja", "ImageUrl": "ja.png"}]},
        {"packageName": "com.zentor.latchkey2", "DownUrl": "third"}]})");
    Device::SetLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(entries.value().GetInfo(), (Promotion{"ja", "ja.png", "second"}));
    Device::SetLanguage(SystemLanguage::ChineseSimplified);
    // No entry exists for Chinese, so the English one, also the first in the list, is used.
    EXPECT_EQ(entries.value().GetInfo(), (Promotion{"en", "en.png", "second"}));
}

TEST_F(CloudTest, APromotionShowsItsPictureFromTheWebOnlyAndNeverPromotesThisApp)
{
    const fs::path picture = dataFolder / "picture.png";
    Bitmap({64, 48}, {200, 90, 40, 255}).SavePng(picture);
    server.Serve("/picture.png", *ReadWholeFile(picture));

    // The name hiddenFrom fills "packageName" of the served answer: an app in that list does not
    // see the promotion. A missing picture address stops it too, while a file address still opens
    // it, only without the picture.
    struct Case {
        std::string hiddenFrom, imageUrl;
        bool opens, showsPicture;
    };
    for (const Case& each :
         {Case{"a,b", server.Url("/picture.png"), true, true}, Case{"a,b", "file://" + picture.string(), true, false},
          Case{"a,com.zentor.latchkey", server.Url("/picture.png"), false, false}, Case{"a,b", "", false, false}}) {
        SCOPED_TRACE(each.hiddenFrom + " " + each.imageUrl);
        server.Serve(
            "/api/app_ad.php",
            fmt::format(
                R"({{"AppName": "Paper Moon", "DownUrl": "market://moon", "packageName": "{}", "ImageUrl": "{}"}})",
                each.hiddenFrom, each.imageUrl));
        PlayOnline([&](Player& player) {
            std::string opened;
            Device::Hooks().openUrl = [&](std::string_view url) { opened = url; };
            SelfADRequest::Init();
            // Nothing may show after 4.5 seconds, but the promotion must be there by 7.5, so it
            // opens on a delay between the two.
            player.Wait(4.5s);
            EXPECT_THAT(Player::FindAll("Btn_DownApp"), IsEmpty());
            player.Wait(3s);
            ASSERT_EQ(!Player::FindAll("Btn_DownApp").empty(), each.opens);
            // Leaves only this session's script; the loop goes on with the next case.
            if (!each.opens)
                return;
            Snapshot(player, each.showsPicture ? "promotion" : "promotion_bare");
            // The size identifies the served picture, as no other check tells it from whatever the
            // node shows by default.
            EXPECT_EQ(player.Find("Well/Picture")->GetComponent<Image>()->GetSprite()->size == Vec2(64, 48),
                      each.showsPicture);
            player.Tap("Btn_DownApp");
            EXPECT_EQ(opened, "market://moon");
            EXPECT_TRUE(Player::FindReachable("Confirm"));
        });
    }
}

TEST_F(CloudTest, APromotionOfTheRemoteConfigurationWaitsForItsFetch)
{
    PlayOnline([](Player& player) {
        // In this list "packageName" names the app an entry is meant for, the reverse of the
        // single answer in the test above. The text must appear although the picture's address
        // cannot be loaded and the entry names no language.
        RemoteConfig::fetchedValues["Self_AD"] = R"({"data": [{"packageName": "com.zentor.latchkey",
            "DownUrl": "market://moon", "I18N": [{"AppName": "Paper Moon", "ImageUrl": "nowhere:"}]}]})";
        SelfADRequest::FirebaseRequest();
        player.Wait(6s);
        EXPECT_THAT(Player::FindAll("Pop_SelfAD"), IsEmpty());
        // The value was in place all along, so the first six seconds show that the flag, not the
        // value, is what the request waits for.
        RemoteConfig::isFetchComplete = true;
        player.Wait(6s);
        EXPECT_THAT(Player::Texts(), Contains("Paper Moon"));
        player.Tap("Btn_Close");
        EXPECT_TRUE(Player::FindReachable("Confirm"));
    });
}

} // namespace
} // namespace lk
