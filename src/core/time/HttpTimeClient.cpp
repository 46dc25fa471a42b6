#include "core/time/HttpTimeClient.h"

#include "core/Tools.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/extensions/TextExtensions.h"
#include "core/net/HttpClient.h"
#include "core/storage/JsonUtil.h"
#include "core/time/GetServerTime.h"
#include "core/time/ServerTimeUtil.h"
#include "engine/system/Settings.h"

#include <pugixml.hpp>

namespace lk {

namespace {

constexpr Seconds kPauseBetweenLaps = 5s;

// Endpoints count in seconds or in milliseconds; the first ten digits are the seconds either way.
std::int64_t LeadingSeconds(std::string_view value)
{
    constexpr std::size_t kDigits = 10;
    return value.size() < kDigits ? 0 : ParseInt(value.substr(0, kDigits)).value_or(0);
}

std::int64_t JsonSeconds(std::string_view text, std::initializer_list<const char*> path)
{
    const Json reply = Json::parse(text, nullptr, false);
    const Json* value = &reply;
    for (const char* name : path) {
        if (!value->contains(name))
            return 0;
        value = &value->at(name);
    }
    return value->is_structured() ? 0 : LeadingSeconds(value->is_string() ? value->get<std::string>() : value->dump());
}

std::int64_t QQVideo_Parse(std::string_view text)
{
    pugi::xml_document reply;
    return reply.load_buffer(text.data(), text.size()) ? LeadingSeconds(reply.child("root").child_value("t")) : 0;
}

std::int64_t Suning_Parse(std::string_view text)
{
    return JsonSeconds(text, {"currentTime"});
}

std::int64_t Taobao_Parse(std::string_view text)
{
    return JsonSeconds(text, {"data", "t"});
}

std::int64_t Zentor_Parse(std::string_view text)
{
    return JsonSeconds(text, {"time"});
}

constexpr auto Google_Parse = LeadingSeconds;
constexpr auto Akamai_Parse = LeadingSeconds;

struct Endpoint {
    std::string_view hostSetting;
    std::string_view path;
    std::int64_t (*parse)(std::string_view text);

    std::string Host() const { return Settings::GetString(hostSetting); }
};

constexpr Endpoint kTaobao{"time.http.taobao", "/rest/api3.do?api=mtop.common.getTimestamp", Taobao_Parse};
constexpr Endpoint kQQVideo{"time.http.qqVideo", "/checktime", QQVideo_Parse};
constexpr Endpoint kSuning{"time.http.suning", "/api/ct.do", Suning_Parse};
constexpr Endpoint kMaker1{"time.http.maker1", "/time_json.php", Zentor_Parse};
constexpr Endpoint kMaker2{"time.http.maker2", "/time_json.php", Zentor_Parse};
constexpr Endpoint kGooglePlay{"time.http.googlePlay", "/play/log/timestamp", Google_Parse};
constexpr Endpoint kAkamai{"time.http.akamai", "", Akamai_Parse};

std::vector<std::string> SortUrls()
{
    const std::vector<Endpoint> endpoints =
        Tools::IsChinese() ? std::vector{kTaobao, kQQVideo, kSuning, kMaker1, kMaker2, kAkamai}
                           : std::vector{kGooglePlay, kAkamai, kMaker2, kTaobao, kQQVideo, kSuning, kMaker1};
    std::vector<std::string> urls;
    for (const Endpoint& endpoint : endpoints) {
        if (const std::string host = endpoint.Host(); !host.empty())
            urls.push_back(fmt::format("https://{}{}", host, endpoint.path));
    }
    return urls;
}

Routine RequestHttpTime(std::vector<std::string> sortUrls)
{
    while (!sortUrls.empty()) {
        for (const std::string& url : sortUrls) {
            if (GetServerTime::IsGetServerTime())
                co_return;
            co_await Await([&url](Action done) { RequestParseTime::RequestTimeAsync(url, done); });
        }
        co_await kPauseBetweenLaps;
    }
}

} // namespace

void HttpTimeClient::GetHttpTimeAsync()
{
    DelayCallAction::Instance()->StartRoutine(RequestHttpTime(SortUrls()));
}

void RequestParseTime::RequestTimeAsync(const std::string& url, Action completion)
{
    HttpClient::Get(url, Unowned([completion](const HttpRet& result) {
                        const std::int64_t reqTimeStamp = result.isOk() ? ParseText(result.url, result.text()) : 0;
                        if (reqTimeStamp > 0)
                            ServerTimeUtil::AddTime(result.url, reqTimeStamp);
                        completion();
                    }));
}

std::int64_t RequestParseTime::ParseText(std::string_view url, std::string_view text)
{
    for (const Endpoint& endpoint : {kQQVideo, kSuning, kTaobao, kMaker1, kMaker2, kGooglePlay, kAkamai}) {
        if (const std::string host = endpoint.Host(); !host.empty() && url.find(host) != std::string_view::npos)
            return endpoint.parse(text);
    }
    return 0;
}

} // namespace lk
