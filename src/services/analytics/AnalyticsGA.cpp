/*
 * Sends statistics to the analytics plug-in and, for the OnEvent family, also to the sinks in
 * regList. SetLevel, the page calls and the helpers built on SendUnlessEmpty reach the plug-in
 * alone. Sinks hear only what happens after RegisterAnalytics, since nothing is kept for later.
 */
#include "services/analytics/AnalyticsGA.h"

#include "core/Log.h"
#include "engine/system/Preferences.h"
#include "services/Plugins.h"
#include "services/analytics/AnalyticsSdk.h"

#include <fmt/format.h>

#include <vector>

namespace lk::AnalyticsGA {

namespace {

constexpr const char* kTrigger = "触发条件";
// The stored high mark lives under this key; with another name, levels already reported would
// count as new.
constexpr std::string_view kLevelKey = "talkingdatalevel";

std::vector<std::shared_ptr<IAnalytics>> regList;

// A statistic is never worth an error in the game, so without the SDK it is dropped.
void SendToSdk(const std::string& eventId, const AnalyticsParams& params)
{
    if (const auto& sdk = Plugins::Slot<AnalyticsSdk>())
        sdk->OnEvent(eventId, params);
}

void SendUnlessEmpty(const std::string& eventId, const std::string& key, const std::string& value)
{
    if (!value.empty())
        SendToSdk(eventId, {{key, value}});
}

} // namespace

void OnEvent(const std::string& eventId)
{
    // The plug-in gets the event once, through this overload. Each sink gets two calls, one with
    // parameters and one in the plain form, and has to expect both.
    OnEvent(eventId, AnalyticsParams{{kTrigger, "1"}});
    for (const auto& sink : regList)
        sink->OnEvent(eventId);
}

void OnEvent(const std::string& eventId, const AnalyticsParams& params)
{
    SendToSdk(eventId, params);
    for (const auto& sink : regList)
        sink->OnEvent(eventId, params);
}

void OnEvent(const std::string& eventId, const std::string& value)
{
    OnEvent(eventId, AnalyticsParams{{kTrigger, value}});
    for (const auto& sink : regList)
        sink->OnEvent(eventId, value);
}

void Event(const std::string& eventId, const std::string& value)
{
    OnEvent(eventId, value);
}

void SetLevel(int level)
{
    // With 5 stored, levels 3 and 5 are dropped, while 8 is sent and becomes the new mark. The
    // mark moves even if no plug-in was there to take the event.
    if (level <= Preferences::GetInt(kLevelKey))
        return Log::i(fmt::format("The report of level {} is dropped: it is no new high", level));
    SendToSdk("等级", {{"Level", level}});
    Preferences::SetInt(kLevelKey, level);
}

void SkipGame(const std::string& operationName)
{
    SendUnlessEmpty("看广告", "跳过小游戏", operationName);
}

void BuyTip(const std::string& id)
{
    SendUnlessEmpty("看广告", "购买提示", id);
}

void ChapterCompleted(const std::string& chapter)
{
    // Chapter "3" becomes the event "Chapter3_Completed", which also reaches the sinks.
    if (!chapter.empty())
        OnEvent("Chapter" + chapter + "_Completed");
}

void OnEventReward(const std::string& label)
{
    SendUnlessEmpty("广告统计", "激励广告", label);
}

void OnBegin(const std::string& mission)
{
    OnEvent("任务开始_" + mission);
}

void OnCompleted(const std::string& mission)
{
    OnEvent("任务完成_" + mission);
}

void OnFailed(const std::string& mission)
{
    OnEvent("任务失败_" + mission);
}

void OnPageBegin(const std::string& page)
{
    if (const auto& sdk = Plugins::Slot<AnalyticsSdk>())
        sdk->OnPageBegin(page);
}

void OnPageEnd(const std::string& page)
{
    if (const auto& sdk = Plugins::Slot<AnalyticsSdk>())
        sdk->OnPageEnd(page);
}

void RegisterAnalytics(std::shared_ptr<IAnalytics> sink)
{
    // The sink must not be null, since events call it untested. One added twice hears everything
    // twice, and none may register another from inside OnEvent, as that could invalidate the loop
    // over regList.
    regList.push_back(std::move(sink));
}

} // namespace lk::AnalyticsGA
