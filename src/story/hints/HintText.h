#pragma once

#include <string>

namespace lk {

// Ten hints quote the answer that a lock drew. This fills it into their text; a placeholder whose part of the answer
// has not been stored yet stays as it is.
std::string FillHint(const std::string& textId, const std::string& text);

} // namespace lk
