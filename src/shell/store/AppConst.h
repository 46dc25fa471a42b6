#pragma once

#include <string>

// The store pages of the build's channel. Their addresses are the "links" of the settings.
namespace lk::AppConst {

std::string LikeUrl();
// Empty on a channel that has no developer page.
std::string MoreGameUrl();

} // namespace lk::AppConst
