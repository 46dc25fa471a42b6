#pragma once

#include <string>

namespace lk {

// The text of a hint. Ten of them quote the answer that a lock drew; a placeholder whose part of the answer
// has not been stored yet stays as it is.
std::string HintText(const std::string& textId);

} // namespace lk
