#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lk {

namespace DataTimeExtensionConst {

constexpr std::string_view DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view DateHmFormatString = "yyyy-MM-dd HH:mm";
constexpr std::string_view DateFormatString = "yyyy-MM-dd";
// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr std::int64_t TiksUtc1970 = 621355968000000000;

} // namespace DataTimeExtensionConst

// What a calendar and a clock show, either in UTC or in the device's zone.
struct DateTime {
    std::chrono::local_time<std::chrono::milliseconds> reading;
    bool isUtc = false;

    std::chrono::local_days Date() const { return std::chrono::floor<std::chrono::days>(reading); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    std::chrono::weekday DayOfWeek() const { return std::chrono::weekday(Date()); }

    // Runs of y, M, d, H, h, m, s and f stand for the fields, padded to the run's length; all else is copied.
    std::string ToString(std::string_view format = DataTimeExtensionConst::DateTimeFormatString) const;

    bool operator==(const DateTime&) const = default;
};

namespace DateTimeExtension {

std::int64_t ToTimestamp(const DateTime& dateTime, bool millisecond = false);

// None outside the years 1 to 9999, and for a text that is no integer.
std::optional<DateTime> ToDateTime(std::int64_t timestamp, bool localTime, bool millisecond = false);
std::optional<DateTime> ToDateTime(std::string_view timestamp, bool localTime, bool millisecond = false);

} // namespace DateTimeExtension

} // namespace lk
