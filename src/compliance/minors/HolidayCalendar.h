#pragma once

#include "engine/base/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace lk {

struct DateTime;

// The public holidays, and the weekend days that are worked to make up for them, as "yyyyMMdd".
struct HolidayAndNotRestDay {
    static std::optional<HolidayAndNotRestDay> Parse(std::string_view json);

    // Whether minors have their hour on that day.
    bool IsPlayDay(const DateTime& day) const;

    std::vector<std::string> holiday;
    std::vector<std::string> notrestday;
};

// The calendar of the maker's web API. A readable reply is kept for the rest of the local day.
namespace HolidayCalendar {

using Done = Callback<const std::optional<HolidayAndNotRestDay>&>;

// Answers at once if it can, and with none when the calendar cannot be had. `now` is server time.
void Get(std::int64_t now, Done done);

} // namespace HolidayCalendar

} // namespace lk
