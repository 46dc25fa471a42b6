#pragma once

#include "services/analytics/AnalyticsGA.h"

namespace lk::CosAnalytics {

// Reports a storage failure, unless there is nothing to say about it.
inline void CosExc(const std::string& key, const std::string& message)
{
    if (!message.empty())
        AnalyticsGA::OnEvent("cos_exc", AnalyticsParams{{key, message}});
}

} // namespace lk::CosAnalytics
