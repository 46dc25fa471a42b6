#include "compliance/minors/HolidayCalendar.h"

#include "core/net/WWWRequest.h"
#include "core/storage/JsonUtil.h"
#include "core/time/DateTime.h"
#include "engine/system/Preferences.h"
#include "services/Hosts.h"

namespace lk {

static void from_json(const Json& json, HolidayAndNotRestDay& calendar)
{
    JsonUtil::Read(json, "holiday", calendar.holiday);
    JsonUtil::Read(json, "notrestday", calendar.notrestday);
}

std::optional<HolidayAndNotRestDay> HolidayAndNotRestDay::Parse(std::string_view json)
{
    return json.empty() ? std::nullopt : JsonUtil::FromJson<HolidayAndNotRestDay>(json, "the holiday calendar");
}

bool HolidayAndNotRestDay::IsPlayDay(const DateTime& day) const
{
    using namespace std::chrono;
    const std::string date = day.ToString("yyyyMMdd");
    const bool isWeekend = day.DayOfWeek() == Friday || day.DayOfWeek() == Saturday || day.DayOfWeek() == Sunday;
    return std::ranges::count(holiday, date) > 0 || (isWeekend && std::ranges::count(notrestday, date) == 0);
}

namespace {

constexpr std::string_view kCacheKey = "HolidayAndNotRestDay";

struct LocalHolidayAndNotRestDay {
    std::int64_t getTime = 0;
    std::string msg;
};

void to_json(Json& json, const LocalHolidayAndNotRestDay& cache)
{
    json = {{"getTime", cache.getTime}, {"msg", cache.msg}};
}

void from_json(const Json& json, LocalHolidayAndNotRestDay& cache)
{
    JsonUtil::Read(json, "getTime", cache.getTime);
    JsonUtil::Read(json, "msg", cache.msg);
}

std::chrono::local_days LocalDay(std::int64_t time)
{
    return DateTimeExtension::ToDateTime(time, true).value_or(DateTime()).Date();
}

std::optional<HolidayAndNotRestDay> Cached(std::int64_t now)
{
    const auto cache =
        JsonUtil::FromJson<LocalHolidayAndNotRestDay>(Preferences::GetString(kCacheKey, "{}"), kCacheKey);
    return cache && LocalDay(cache->getTime) == LocalDay(now) ? HolidayAndNotRestDay::Parse(cache->msg) : std::nullopt;
}

} // namespace

void HolidayCalendar::Get(std::int64_t now, Done done)
{
    const std::string url = UrlOnHost("web.apiHost", "/api/getHolidayDate.php");
    if (const auto cached = Cached(now); cached || url.empty())
        return done(cached);

    const Ref<WWWRequest> request = Node::Create("RequestRestTime")->AddComponent<WWWRequest>();
    const auto onReply = [=](const std::string& text) {
        // The page of an error may be JSON too, and would read as a calendar with both lists empty.
        const auto calendar = request->Failed() ? std::nullopt : HolidayAndNotRestDay::Parse(text);
        if (calendar)
            Preferences::SetString(kCacheKey, JsonUtil::ToJson(LocalHolidayAndNotRestDay{now, text}));
        request->GetNode().Destroy();
        done(calendar);
    };
    request->StartRoutine(request->IRequest(url, {request, onReply}));
}

} // namespace lk
