/*
 * Defines the event interface and its parameter map, whose values are either text or an int. Keys
 * are unique, so one event cannot carry the same parameter twice.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

namespace lk {

using AnalyticsValue = std::variant<std::string, int>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

// A further receiver of the game's events.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void OnEvent(const std::string& eventId) = 0;
    virtual void OnEvent(const std::string& eventId, const AnalyticsParams& params) = 0;
    virtual void OnEvent(const std::string& eventId, const std::string& value) = 0;
};

} // namespace lk
