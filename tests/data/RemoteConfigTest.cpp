/*
 * Exercises the remote values and the version check that can draw on them. The first test fills
 * the static state of RemoteConfig by hand, while the others start a check through the fixture,
 * which notes the title of an answer, or "none" when it comes without version info. The order of
 * the notes shows which answer came first.
 */
#include "data/remote/RemoteConfig.h"

#include "core/Tools.h"
#include "data/DataFixture.h"
#include "data/remote/CheckVersion.h"
#include "support/LoopbackServer.h"

namespace lk {
namespace {

using namespace testing;

constexpr auto kVersions = R"({"data":[{"name":"Vivo","title":"v"},{"name":"GooglePlay","title":"g"}]})";

class VersionCheck : public DataFixture {
protected:
    void Start(ChannelID channel, const std::string& url)
    {
        Tools::SetChannelID(channel);
        CheckVersion::Instance()->StartCheck(
            Unowned([this](std::optional<VersionInfo> info) { m_Titles.push_back(info ? info->title : "none"); }), url);
    }

    std::vector<std::string> m_Titles;
};

TEST(RemoteValues, AreEmptyUntilFetchedAndThenParsedStrictly)
{
    // With the completion flag still unset, these values stay hidden: "yes" reads as false and
    // "two" throws, although both are present.
    RemoteConfig::fetchedValues = {{"yes", "Yes"}, {"off", "OFF"}, {"two", "2"}, {"half", "0.5"}};
    EXPECT_FALSE(RemoteConfig::GetBoolean("yes"));
    EXPECT_THROW(RemoteConfig::LongValue("two"), std::invalid_argument);

    RemoteConfig::isFetchComplete = true;
    EXPECT_TRUE(RemoteConfig::GetBoolean("yes"));
    EXPECT_FALSE(RemoteConfig::GetBoolean("off"));
    EXPECT_THROW(RemoteConfig::GetBoolean("two"), std::invalid_argument);
    EXPECT_EQ(RemoteConfig::LongValue("two"), 2);
    EXPECT_EQ(RemoteConfig::DoubleValue("half"), 0.5);
}

TEST_F(VersionCheck, AHardCoreChannelHearsNoneAndThenItsEntry)
{
    LoopbackServer server;
    server.Serve("/versions", kVersions);
    Start(ChannelID::Vivo, server.Url("/versions"));
    // The "none" arrives besides the served entry, so the wait is for two titles.
    player.WaitInRealTime([&] { return m_Titles.size() == 2; }, "the reply");
    EXPECT_THAT(m_Titles, ElementsAre("none", "v"));
}

TEST_F(VersionCheck, GooglePlayWaitsHalfAMinuteForTheRemoteValue)
{
    Start(ChannelID::GooglePlay, "");
    // The first check is still silent after 29 seconds and has given up by 31.
    player.Wait(29s);
    EXPECT_THAT(m_Titles, IsEmpty());
    player.Wait(2s);

    RemoteConfig::fetchedValues["Version"] = kVersions;
    RemoteConfig::isFetchComplete = true;
    Start(ChannelID::GooglePlay, "");
    EXPECT_THAT(m_Titles, ElementsAre("none", "g"));
}

} // namespace
} // namespace lk
