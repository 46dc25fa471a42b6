#pragma once

namespace lk {

// Where the tutorial's finger rests, seen from its target.
enum class GuideDirection {
    GuideDirectionRightDown,
    GuideDirectionRightUp,
    GuideDirectionLeftDown,
    GuideDirectionLeftUp,
    GuideDirectionCentre,
};

} // namespace lk
