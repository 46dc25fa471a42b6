#pragma once

#include <optional>

namespace lk {

class Walker;

// Plays on from the open room until the chapters run out, or a replay returns to the title, or for that many goals.
// True when it came to the end.
bool WalkOn(Walker& walker, std::optional<int> steps = {});

// The same from the game's first frame or any later one, and on to the end of the story after a replay.
bool Walk(Walker& walker, std::optional<int> steps = {});

} // namespace lk
