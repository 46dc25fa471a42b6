#pragma once

namespace lk {

// What a move came to, in the rules of a board and in a lock. A lock hands it to its base, which saves and judges.
enum class Outcome {
    Refused, // nothing changed
    Moved,   // the board changed, and is judged once it is still
    Entered, // a whole answer was given: it opens the lock, or is wrong
};

} // namespace lk
