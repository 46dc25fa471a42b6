#pragma once

#include <string>

namespace lk {

// 32 hexadecimal digits, drawn once and kept in the data folder, where deleting saves and preferences leaves them.
const std::string& DeviceId();

} // namespace lk
