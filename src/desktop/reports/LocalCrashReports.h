#pragma once

#include "engine/base/Logging.h"
#include "services/analytics/AnalyticsSdk.h"

#include <optional>

namespace lk {

// Once started, appends every error line to logs/errors.jsonl, where it outlasts the log of its run.
class LocalCrashReports : public CrashReportSdk {
public:
    void Start(const std::string& appId) override;

    // From now on a fatal signal leaves its call stack in logs/crashes.txt before it takes its course.
    static void CatchFatalSignals();

private:
    std::optional<LogListener> m_Listener;
};

} // namespace lk
