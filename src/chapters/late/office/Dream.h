#pragma once

#include "engine/scene/Routine.h"

#include <string>

namespace lk {

class AnimBase;

// The dream of the evening on the stairs, which plays once, in Room 1 or in Mu Yizhou's room, whichever Su Li
// enters first.
namespace dream {

inline constexpr const char* kPlayed = "PlayerDreamCG";

// Waits for the room's own words to end, plays the dream behind a hidden interface, saves it as played and then has
// her say what she remembers.
Routine Play(Ref<AnimBase> dream, std::string afterwards);

} // namespace dream

} // namespace lk
