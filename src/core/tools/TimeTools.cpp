/*
 * Derives days, deadlines and time texts from the server clock. For local results the UTC offset
 * is added to the timestamp, which is then read as if it were UTC; LocalMidnight() goes the other
 * way and turns a local date back into a real timestamp.
 */
#include "core/Tools.h"
#include "core/time/GetServerTime.h"
#include "engine/system/Preferences.h"

namespace lk::Tools {

namespace {

namespace chrono = std::chrono;
namespace server = lk::GetServerTime;

std::int64_t NowInZone(bool withOffset)
{
    return GetNowTimeStamp() + (withOffset ? server::UTC_Offset() : 0);
}

std::int64_t LocalMidnight(chrono::local_days date)
{
    return GetTimeStamp({.reading = date, .isUtc = false});
}

} // namespace

std::int64_t GetNowTimeStamp()
{
    return server::Now();
}

bool IsGetServerTime()
{
    // On the channels of IsHardCore() this is true even if no server time has arrived.
    return IsHardCore() || server::IsGetServerTime();
}

DateTime GetDateTime(std::int64_t seconds, bool toLocal)
{
    // A timestamp that can't be converted gives a default DateTime marked as UTC.
    return DateTimeExtension::ToDateTime(seconds, toLocal).value_or(DateTime{.isUtc = true});
}

std::int64_t GetTimeStamp(const DateTime& dateTime)
{
    return DateTimeExtension::ToTimestamp(dateTime);
}

std::int64_t GetAfterTime(int hours)
{
    return GetNowTimeStamp() + chrono::seconds(chrono::hours(hours)).count();
}

int GetTotalDay(bool isLocal)
{
    return GetDayFormTimeStamp(NowInZone(isLocal));
}

int GetDayFormTimeStamp(std::int64_t seconds)
{
    return static_cast<int>(std::abs(GetDateTime(seconds).reading.time_since_epoch() / chrono::days(1)));
}

int InstallDay()
{
    constexpr std::string_view kKey = "zentorInstallDay";
    const int today = GetTotalDay(true);
    // A stored 0 means no day has been recorded yet, so the first call records today and returns
    // 0.
    if (Preferences::GetInt(kKey) == 0)
        Preferences::SetInt(kKey, today);
    return today - Preferences::GetInt(kKey);
}

std::int64_t GetNow24TimeStamp(bool withOffset)
{
    // The added 1 puts the result one second past the coming midnight, inside the new day.
    return LocalMidnight(GetDateTime(NowInZone(withOffset)).Date() + chrono::days(1)) + 1;
}

int GetNow24OverTimeStamp()
{
    return static_cast<int>(GetNow24TimeStamp(true) - GetNowTimeStamp());
}

std::int64_t GetNextWeekMondayTime()
{
    const chrono::local_days tomorrow = GetDateTime(NowInZone(true)).Date() + chrono::days(1);
    // Weekday subtraction gives 0 to 6 days. On a Sunday tomorrow is already Monday, so 0 is
    // added; on a Monday tomorrow is Tuesday, and 6 more days lead to the next Monday.
    return LocalMidnight(tomorrow + (chrono::Monday - chrono::weekday(tomorrow)));
}

std::string GetStringTime(int offsetSeconds)
{
    return GetDateTime(GetNowTimeStamp() + offsetSeconds + server::StoredUtcOffset()).ToString();
}

std::string GetStringTime(std::string_view format)
{
    return GetDateTime(GetNowTimeStamp() + server::StoredUtcOffset()).ToString(format);
}

} // namespace lk::Tools
