/*
 * Keeps the latest time reported by each source and compares them all on every report; the time
 * passed on comes from the first entry found to agree with another.
 */
#include "core/time/ServerTimeUtil.h"

#include "core/time/GetServerTime.h"

namespace lk::ServerTimeUtil {

namespace {

constexpr std::int64_t kAgreementSeconds = 100;

struct Report {
    std::string source;
    std::int64_t seconds;
};

} // namespace

void AddTime(std::string_view source, std::int64_t seconds)
{
    static std::vector<Report> timeDic;
    if (GetServerTime::IsGetServerTime())
        return;

    // A source that reports again overwrites its entry, so it can't agree with its own earlier
    // report.
    if (const auto known = std::ranges::find(timeDic, source, &Report::source); known != timeDic.end())
        known->seconds = seconds;
    else
        timeDic.push_back({std::string(source), seconds});

    for (const Report& report : timeDic) {
        for (const Report& other : timeDic) {
            if (&other != &report && std::abs(report.seconds - other.seconds) < kAgreementSeconds)
                return GetServerTime::SetGetTime(report.seconds);
        }
    }
}

} // namespace lk::ServerTimeUtil
