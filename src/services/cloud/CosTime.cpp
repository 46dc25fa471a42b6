#include "services/cloud/CosTime.h"

#include "core/Log.h"
#include "core/extensions/TextExtensions.h"
#include "core/storage/JsonUtil.h"
#include "services/Hosts.h"
#include "services/cloud/CosAnalytics.h"
#include "services/cloud/CosArgs.h"

namespace lk {

namespace {

constexpr std::size_t kDigitsOfSeconds = 10;
// A time that took this long to arrive may be too old for the credential endpoint.
constexpr Seconds kStaleAfter = 10s;

} // namespace

void CosTime::GetTime(std::string region, Callback<std::int32_t> callback)
{
    const auto exchange = std::make_shared<CosTime>();
    exchange->m_region = std::move(region);
    exchange->callBackTime = std::move(callback);
    exchange->StartPass();
}

void CosTime::TimeReq(std::string url, HttpClient::Done callback)
{
    HttpClient::Get(std::move(url), std::move(callback));
}

std::int32_t CosTime::Google_Parse(std::string_view text)
{
    return text.size() < kDigitsOfSeconds ? 0 : ParseInt(text.substr(0, kDigitsOfSeconds)).value_or(0);
}

std::int32_t CosTime::Zentor_Parse(std::string_view text)
{
    const Json reply = Json::parse(text, nullptr, false);
    const auto time = reply.find("time");
    if (time == reply.end())
        return 0;
    return Google_Parse(time->is_string() ? time->get<std::string>() : time->dump());
}

void CosTime::StartPass()
{
    ++m_Pass;
    reqCount = 0;
    startTime = Clock::RealTime();
    if (m_region != CosArgsConfig::HongKong().region)
        return Ask(UrlOnHost("cloud.timeHosts.mainland", "/time_json.php"), Zentor_Parse);
    Ask(UrlOnHost("cloud.timeHosts.public", "/play/log/timestamp"), Google_Parse);
    Ask(UrlOnHost("cloud.timeHosts.international", "/time_json.php"), Zentor_Parse);
}

void CosTime::Ask(std::string url, Parser parse)
{
    ++reqCount;
    TimeReq(std::move(url), Unowned([self = shared_from_this(), pass = m_Pass, parse](const HttpRet& reply) {
                const bool isCurrent = pass == self->m_Pass;
                if (isCurrent)
                    --self->reqCount;
                if (const std::int32_t time = reply.isOk() ? parse(reply.text()) : 0; time > 0)
                    self->OnTime(time);
                else if (isCurrent && self->reqCount == 0)
                    self->OnNoTime(time, reply.msg);
            }));
}

void CosTime::OnTime(std::int32_t time)
{
    if (callBackTime && Clock::RealTime() - startTime >= kStaleAfter && --reTryCount > 0)
        return StartPass();
    std::exchange(callBackTime, {})(time);
}

void CosTime::OnNoTime(std::int32_t time, const std::string& error)
{
    Log::e("CosTime", "No source gave the time. " + error);
    CosAnalytics::CosExc("CosTimeError", error);
    std::exchange(callBackTime, {})(time);
}

} // namespace lk
