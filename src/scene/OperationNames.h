#pragma once

#include <string_view>

namespace lk {

// How an empty entry of a list counts, such as the one after a trailing comma.
enum class EmptyName { Done, NotDone };

// Whether every operation of a comma-separated list is done. An empty list is; the debug switch changes nothing.
bool AreAllDone(std::string_view names, EmptyName empty);

} // namespace lk
