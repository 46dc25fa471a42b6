#pragma once

#include <string>
#include <string_view>

namespace lk {

// Of ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);

} // namespace lk
