/*
 * Drives the analytics entry points and reads back the line-by-line JSON files they leave in the
 * "logs" folder of the test's data folder. The start-up tests show that what gets recorded depends
 * on verification, channel and build settings. The last one fills the file until it is moved
 * aside.
 */
#include "core/CoreHooks.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "data/DataHooks.h"
#include "desktop/Desktop.h"
#include "desktop/reports/ReportFile.h"
#include "engine/assets/Resources.h"
#include "engine/system/Settings.h"
#include "services/analytics/AnalyticsGA.h"
#include "services/analytics/AnalyzeInit.h"
#include "services/android/AndroidJavaClassMgr.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace lk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest()
    {
        Resources::AddOverlay(LATCHKEY_TEST_CONTENT);
        InstallDesktop();
    }

    // The file's records, without their times.
    std::vector<std::string> Reports(std::string_view name = "analytics.jsonl") const
    {
        // A file that does not exist gives no lines and so an empty list, which the IsEmpty checks
        // count on. The ordered JSON type keeps the keys as written, so a dumped record can be
        // compared with a literal.
        std::vector<std::string> records;
        std::ifstream file(dataFolder.Path() / "logs" / name);
        for (std::string line; std::getline(file, line);) {
            auto record = nlohmann::ordered_json::parse(line);
            record.erase("time");
            records.push_back(record.dump());
        }
        return records;
    }
};

TEST_F(AnalyticsTest, OnlyNewLevelsAndNamedThingsAreReported)
{
    // A level is recorded only when it is above those before it: the second 3 and the final 2
    // leave nothing.
    for (const int level : {3, 3, 4, 2})
        AnalyticsGA::SetLevel(level);
    for (const char* text : {"", "2"}) {
        AnalyticsGA::ChapterCompleted(text);
        AnalyticsGA::SkipGame(text);
    }
    EXPECT_THAT(Reports(),
                ElementsAre(R"({"event":"等级","params":{"Level":3}})", R"({"event":"等级","params":{"Level":4}})",
                            R"({"event":"Chapter2_Completed","params":{"触发条件":"1"}})",
                            R"({"event":"看广告","params":{"跳过小游戏":"2"}})"));
}

TEST_F(AnalyticsTest, AnUnverifiedPlayersStatisticsStartWithTheVerificationButCrashReportsAtOnce)
{
    Tools::SetChannelID(ChannelID::Baidu);
    AnalyzeInit::Init();
    EXPECT_THAT(Reports(), IsEmpty());

    TalkingDataInit::Init();
    TalkingDataInit::Init();
    EXPECT_THAT(Reports(), ElementsAre(R"({"start":"statistics","channel":"Baidu","custom":""})"));

    ExpectError("a slip");
    Log::e("a slip");
    EXPECT_THAT(Reports("errors.jsonl"), ElementsAre(testing::HasSubstr("a slip")));
}

TEST_F(AnalyticsTest, ADeveloperBuildReportsNoCrashesAndIsToldOfAStrayKey)
{
    // With isAuth giving true, Init alone writes the start record; the test above needed
    // TalkingDataInit for that.
    Settings::Overlay(R"({"build": {"db": 500}, "channel": {"channelName": "Baidu"}})");
    CoreHooks::Get().bridge = []() -> NativeBridge& { return *AndroidJavaClassMgr::Instance(); };
    DataHooks::Get().isAuth = [] { return true; };
    AnalyzeInit::Init();
    EXPECT_EQ(Reports().size(), 1u);
    player.Step();
    EXPECT_THAT(Player::Texts(), testing::Contains("警告"));

    ExpectError("a slip");
    Log::e("a slip");
    EXPECT_THAT(Reports("errors.jsonl"), IsEmpty());
}

TEST_F(AnalyticsTest, TheFileDoesNotGrowWithoutEnd)
{
    // Four records pass the limit, so the file moves to ".old" before each fifth. Of 21, numbers
    // 17 to 20 end up in the old file and number 21 stands alone.
    const std::string bulk(ReportFile::kMaxBytes / 4, 'x');
    for (int i = 0; i < 21; ++i)
        AnalyticsGA::OnEvent("bulk", bulk);
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports("analytics.jsonl.old").size(), 4u);
}

} // namespace
} // namespace lk
