#pragma once

#include <string>

namespace lk::TalkingDataGA {

// The analytics SDK's id for this device or, when it has none, a hash of the device's own. Kept for the process.
std::string GetDeviceId();

} // namespace lk::TalkingDataGA
