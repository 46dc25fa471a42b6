#pragma once

#include "services/ads/routing/AdRegistry.h"

// Routes the ads that stay on the screen until they are hidden, to a network picked at random.
namespace lk::AdBanner {

enum class Kind { Bottom, Square, ExpressFeed };

AdReadiness IsReady(const AdRegistry& networks, Kind kind, ADTYPE type);
void Show(const AdRegistry& networks, Kind kind, ADTYPE type);

} // namespace lk::AdBanner
