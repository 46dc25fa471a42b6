#pragma once

#include "services/analytics/IAnalytics.h"

namespace lk {

// The game-analytics plug-in. It is also handed the events that come before its start.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void OnStart(const std::string& appId, const std::string& channel, const std::string& custom) = 0;
    virtual void OnEvent(const std::string& eventId, const AnalyticsParams& params) = 0;
    virtual void OnPageBegin(const std::string& page) = 0;
    virtual void OnPageEnd(const std::string& page) = 0;
    virtual std::string GetDeviceId() = 0;
};

// The crash-report plug-in.
class CrashReportSdk {
public:
    virtual ~CrashReportSdk() = default;

    virtual void Start(const std::string& appId) = 0;
};

} // namespace lk
