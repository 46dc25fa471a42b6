#include "core/time/DateTime.h"

#include "core/extensions/TextExtensions.h"
#include "engine/base/Clock.h"
#include "engine/base/Logging.h"

namespace lk {

namespace {

using namespace std::chrono;

hh_mm_ss<milliseconds> TimeOfDay(const DateTime& dateTime)
{
    return hh_mm_ss(dateTime.reading - dateTime.Date());
}

// The wall clock spans fewer years than a date does.
seconds ZoneOffset(milliseconds sinceEpoch)
{
    constexpr auto kReach = duration_cast<milliseconds>(Clock::WallTime::duration::max());
    return Clock::ZoneOffset(Clock::WallTime(std::clamp(sinceEpoch, -kReach, kReach)));
}

std::string Field(const DateTime& dateTime, std::string_view run)
{
    const auto padded = [run](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
    case 'y':
        return padded(run.size() <= 2 ? dateTime.Year() % 100 : dateTime.Year());
    case 'M':
        return padded(dateTime.Month());
    case 'd':
        return padded(dateTime.Day());
    case 'H':
        return padded(dateTime.Hour());
    case 'h':
        return padded((dateTime.Hour() + 11) % 12 + 1);
    case 'm':
        return padded(dateTime.Minute());
    case 's':
        return padded(dateTime.Second());
    case 'f':
        return fmt::format("{:03}0000", TimeOfDay(dateTime).subseconds().count()).substr(0, run.size());
    default:
        return std::string(run);
    }
}

} // namespace

int DateTime::Year() const
{
    return static_cast<int>(year_month_day(Date()).year());
}

int DateTime::Month() const
{
    return static_cast<unsigned>(year_month_day(Date()).month());
}

int DateTime::Day() const
{
    return static_cast<unsigned>(year_month_day(Date()).day());
}

int DateTime::Hour() const
{
    return TimeOfDay(*this).hours().count();
}

int DateTime::Minute() const
{
    return TimeOfDay(*this).minutes().count();
}

int DateTime::Second() const
{
    return TimeOfDay(*this).seconds().count();
}

std::string DateTime::ToString(std::string_view format) const
{
    std::string text;
    while (!format.empty()) {
        const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
        text += Field(*this, run);
        format.remove_prefix(run.size());
    }
    return text;
}

std::int64_t DateTimeExtension::ToTimestamp(const DateTime& dateTime, bool millisecond)
{
    milliseconds time = dateTime.reading.time_since_epoch();
    // The offset belongs to the moment being sought, so the reading itself only serves as a first guess.
    if (!dateTime.isUtc)
        time -= ZoneOffset(time - ZoneOffset(time));
    return millisecond ? time.count() : duration_cast<seconds>(time).count();
}

std::optional<DateTime> DateTimeExtension::ToDateTime(std::int64_t timestamp, bool localTime, bool millisecond)
{
    constexpr milliseconds kFirst = sys_days(1y / 1 / 1).time_since_epoch();
    constexpr milliseconds kEnd = sys_days(10000y / 1 / 1).time_since_epoch();
    const milliseconds unit = millisecond ? 1ms : 1s;
    if (timestamp < kFirst / unit || timestamp >= kEnd / unit) {
        LogError("时间戳转本地时间错误:{0}", timestamp);
        return std::nullopt;
    }
    const milliseconds utc = timestamp * unit;
    return DateTime{.reading = local_time<milliseconds>(localTime ? utc + ZoneOffset(utc) : utc), .isUtc = !localTime};
}

std::optional<DateTime> DateTimeExtension::ToDateTime(std::string_view timestamp, bool localTime, bool millisecond)
{
    const std::optional<std::int64_t> number = ParseLong(timestamp);
    return number ? ToDateTime(*number, localTime, millisecond) : std::nullopt;
}

} // namespace lk
