#pragma once

#include "services/analytics/AnalyticsSdk.h"

namespace lk {

// Appends the game's statistics to logs/analytics.jsonl. Nothing leaves the machine.
class LocalAnalytics : public AnalyticsSdk {
public:
    void OnStart(const std::string& appId, const std::string& channel, const std::string& custom) override;
    void OnEvent(const std::string& eventId, const AnalyticsParams& params) override;
    void OnPageBegin(const std::string& page) override;
    void OnPageEnd(const std::string& page) override;
    std::string GetDeviceId() override;
};

} // namespace lk
