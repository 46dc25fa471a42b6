/*
 * Turns each analytics call into one record of the same file, where the first key tells the kind:
 * start, event, pageBegin or pageEnd. The device id is the one the other desktop services use.
 */
#include "desktop/reports/LocalAnalytics.h"

#include "core/storage/JsonUtil.h"
#include "desktop/device/DeviceId.h"
#include "desktop/reports/ReportFile.h"

namespace lk {

namespace {

constexpr std::string_view kFile = "analytics.jsonl";

} // namespace

void LocalAnalytics::OnStart(const std::string& appId, const std::string& channel, const std::string& custom)
{
    ReportFile::Append(kFile, {{"start", appId}, {"channel", channel}, {"custom", custom}});
}

void LocalAnalytics::OnEvent(const std::string& eventId, const AnalyticsParams& params)
{
    // Starts as an object, so that an event without parameters is written with {} and not null.
    Json values = Json::object();
    // The visitor converts whichever type the value holds, so it keeps its own JSON type.
    for (const auto& [key, value] : params)
        values[key] = std::visit([](const auto& each) { return Json(each); }, value);
    ReportFile::Append(kFile, {{"event", eventId}, {"params", values}});
}

void LocalAnalytics::OnPageBegin(const std::string& page)
{
    ReportFile::Append(kFile, {{"pageBegin", page}});
}

void LocalAnalytics::OnPageEnd(const std::string& page)
{
    ReportFile::Append(kFile, {{"pageEnd", page}});
}

std::string LocalAnalytics::GetDeviceId()
{
    return DeviceId();
}

} // namespace lk
