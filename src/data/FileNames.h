#pragma once

#include <string_view>

namespace lk {

// Whether a name from outside, joined to a folder, stays a file of that folder.
constexpr bool IsPlainFileName(std::string_view name)
{
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name.find("..") == name.npos && name.find_first_of("/\\\0"sv) == name.npos;
}

} // namespace lk
