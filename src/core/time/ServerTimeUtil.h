#pragma once

#include <cstdint>
#include <string_view>

namespace lk::ServerTimeUtil {

// Records a source's latest Unix time. The earliest source to lie within 99 s of another sets the server time.
// Main thread only.
void AddTime(std::string_view source, std::int64_t seconds);

} // namespace lk::ServerTimeUtil
