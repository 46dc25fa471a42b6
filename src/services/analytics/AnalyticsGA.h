#pragma once

#include "services/analytics/IAnalytics.h"

#include <memory>

// Every game statistic goes through here. Main thread only.
namespace lk::AnalyticsGA {

void OnEvent(const std::string& eventId);
// Name the type, as in AnalyticsParams{{"kind", text}}: bare braces would also fit a string.
void OnEvent(const std::string& eventId, const AnalyticsParams& params);
void OnEvent(const std::string& eventId, const std::string& value);
void Event(const std::string& eventId, const std::string& value);

// Each level is reported once per installation, and never after a higher one.
void SetLevel(int level);

// These send nothing for an empty text.
void SkipGame(const std::string& operationName);
void BuyTip(const std::string& id);
void ChapterCompleted(const std::string& chapter);
void OnEventReward(const std::string& label);

void OnBegin(const std::string& mission);
void OnCompleted(const std::string& mission);
void OnFailed(const std::string& mission);

void OnPageBegin(const std::string& page);
void OnPageEnd(const std::string& page);

void RegisterAnalytics(std::shared_ptr<IAnalytics> sink);

} // namespace lk::AnalyticsGA
