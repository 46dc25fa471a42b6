#pragma once

#include <cstdint>

namespace lk {

// How often the calling thread has taken memory from the heap, in our code or a library's.
std::int64_t AllocationCount();

} // namespace lk
