#pragma once

// The start routines of the analytics and crash-report services.

#include <map>
#include <string>

namespace lk {

namespace AnalyzeInit {
void Init();
}

// Game analytics. It starts once per run: at start-up for a player who needs no verification, otherwise after it.
namespace TalkingDataInit {
void Init();
}

// The build carries neither of the next two: their start only checks that no key was configured by mistake.
namespace UmengInit {
void Init();
}

namespace BeaconAction {
void Init();
inline void Event(const std::string& /*actionId*/, const std::map<std::string, std::string>& /*params*/) {}
} // namespace BeaconAction

} // namespace lk
