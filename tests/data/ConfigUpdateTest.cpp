/*
 * Runs the update of configuration tables against a local server, from the list of files to the
 * dialog's buttons. Check serves a list and waits until CheckNewConfig either reports a result or
 * offers the update; the tests then tap through the dialog and look at the requests made and the
 * files left on disk. Downloads count as complete once configfiles.json has been saved, so its
 * presence or absence is checked after both success and failure.
 */
#include "data/DataFixture.h"
#include "data/config/CheckNewConfig.h"
#include "data/config/Tables.h"
#include "engine/system/Settings.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <nlohmann/json.hpp>

namespace lk {
namespace {

using namespace testing;

// Later than the time of the built-in tables, so a list with it counts as newer. It doesn't fit in
// 32 bits, so the time has to be handled as a 64-bit number.
constexpr std::int64_t kFarFuture = 9'000'000'000;

class ConfigUpdate : public DataFixture {
protected:
    ConfigUpdate()
    {
        Settings::Overlay(R"({"build":{"db":500}})");
        StartUp();
    }

    // With no files the "bytedata" key is missing altogether, as it's first created by push_back.
    static std::string List(std::int64_t time, const std::vector<std::pair<std::string, std::string>>& files)
    {
        nlohmann::json list{{"_time", time}};
        for (const auto& [name, md5] : files)
            list["bytedata"].push_back({{"name", name}, {"md5", md5}});
        return list.dump();
    }

    void Check(const std::string& list)
    {
        // The double slash is what the client asks for, since the address passed below already
        // ends in one.
        m_Server.Serve("/p//configfiles.json", list);
        CheckNewConfig::Instance()->Check(m_Server.Url("/p/"), true,
                                          Unowned([this](bool reload) { m_Results.push_back(reload); }));
        // Either outcome ends the wait: a reported result, or a dialog with an Update button.
        player.WaitInRealTime([&] { return !m_Results.empty() || Player::FindReachable("Update"); }, "the list");
    }

    void TapAndWaitFor(std::string_view button, std::string_view next)
    {
        Snapshot(player, button);
        player.Tap(button);
        player.WaitInRealTime([&] { return bool(Player::FindReachable(next)); }, next);
        Snapshot(player, next);
    }

    // Giving up must close the dialog, report false and leave no saved list, so that nothing on
    // disk claims the update was made.
    void ExpectFailureAndGiveUp(const std::string& name)
    {
        ExpectError("配置文件下载失败:" + name);
        TapAndWaitFor("Update", "Retry");
        EXPECT_THAT(Player::Texts(), Contains("更新失败"));
        player.Tap("GiveUp");
        EXPECT_THAT(m_Results, ElementsAre(false));
        EXPECT_THAT(Player::FindAll("UpdateConfigTip"), IsEmpty());
        EXPECT_FALSE(exists(DownloadedFile("configfiles.json")));
    }

    LoopbackServer m_Server;
    std::vector<bool> m_Results;
};

TEST_F(ConfigUpdate, ChangedFilesAreFetchedLastFirstAndThenRead)
{
    // Compared with the list served below, "same" has an equal md5 and is skipped,
    // "TaskWord.bytes" went from 1 to 2, and "new" is unknown here, so two files are fetched.
    WriteFileAtomically(DownloadedFile("configfiles.json"), List(kFarFuture, {{"same", "1"}, {"TaskWord.bytes", "1"}}));
    const auto table = ProtobufLoader::Convert<::TaskWord>(R"({"Datas":[{"ID":"Fetched"}]})");
    m_Server.Serve("/p/cfg_bytesdata/TaskWord.bytes", table.SerializeAsString());
    // An empty file is a valid download, not a failure.
    m_Server.Serve("/p/cfg_bytesdata/new", "");
    const std::string list = List(kFarFuture + 1, {{"same", "1"}, {"TaskWord.bytes", "2"}, {"new", "1"}});
    Check(list);

    TapAndWaitFor("Update", "Reload");
    // The files are requested from the end of the list: "new" first, then TaskWord.
    EXPECT_THAT(m_Server.Requests(),
                ElementsAre("/p//configfiles.json", EndsWith("/new"), EndsWith("/TaskWord.bytes")));
    EXPECT_EQ(ReadWholeFile(DownloadedFile("configfiles.json")), list);
    player.Tap("Reload");
    player.Step(2);
    EXPECT_THAT(m_Results, ElementsAre(true));
    // The downloaded table takes effect when the configuration is loaded again.
    RunToEnd(GameDataMgr::Instance()->ReLoadConfig());
    EXPECT_NE(GameDataMgr::TaskWord().GetConfig("Fetched"), nullptr);
}

TEST_F(ConfigUpdate, NewerBuiltInTablesReplaceOldDownloads)
{
    WriteFileAtomically(DownloadedFile("configfiles.json"), List(-1, {}));
    WriteFileAtomically(DownloadedFile("TaskWord.bytes"), "");
    // Both the saved list and the served one are older than the built-in tables, so the differing
    // md5 doesn't lead to an update and the old download is deleted.
    Check(List(0, {{"TaskWord.bytes", "other"}}));

    EXPECT_THAT(m_Results, ElementsAre(false));
    EXPECT_TRUE(CheckNewConfig::Instance()->IsLocalNew);
    EXPECT_FALSE(exists(DownloadedFile("TaskWord.bytes")));
}

TEST_F(ConfigUpdate, ARetryAfterAMissingFileFetchesEverythingAgain)
{
    m_Server.Serve("/p/cfg_bytesdata/b", "b");
    // "b" arrives first, then "a" fails.
    Check(List(kFarFuture, {{"a", "1"}, {"b", "1"}}));
    ExpectError("配置文件下载失败:a");
    TapAndWaitFor("Update", "Retry");
    EXPECT_FALSE(exists(DownloadedFile("configfiles.json")));

    m_Server.Serve("/p/cfg_bytesdata/a", "a");
    TapAndWaitFor("Retry", "Reload");
    // "b" had already arrived, but without a saved list it's fetched a second time.
    EXPECT_THAT(m_Server.Requests(), Contains("/p/cfg_bytesdata/b").Times(2));
    EXPECT_FALSE(CheckNewConfig::Instance()->IsLocalNew);
}

TEST_F(ConfigUpdate, ADroppedConnectionLeavesNoPartOfTheFile)
{
    m_Server.Drop("/p/cfg_bytesdata/a");
    Check(List(kFarFuture, {{"a", "1"}}));
    ExpectFailureAndGiveUp("a");
    EXPECT_FALSE(exists(DownloadedFile("a")));
}

TEST_F(ConfigUpdate, AHostileFileNameIsNeverFetched)
{
    // The file exists exactly where the name would lead from cfg_bytesdata. The failure therefore
    // comes from refusing the name, and the one request counted below is the list.
    m_Server.Serve("/p/escaped", "gotcha");
    Check(List(kFarFuture, {{"../escaped", "1"}}));
    ExpectFailureAndGiveUp("../escaped");
    EXPECT_THAT(m_Server.Requests(), SizeIs(1));
}

TEST_F(ConfigUpdate, AFileThatCannotBeWrittenIsAFailure)
{
    m_Server.Serve("/p/cfg_bytesdata/a", "a");
    Check(List(kFarFuture, {{"a", "1"}}));
    // Puts a folder where the file "a" should go, so the download succeeds but writing it can't.
    WriteFileAtomically(DownloadedFile("a") / "in the way", "");
    ExpectFailureAndGiveUp("a");
}

} // namespace
} // namespace lk
