#pragma once

namespace lk {

// How strongly each image filter acts on one camera's picture; 0 is off.
struct FilterSettings {
    float shield = 0;
    float glitch = 0;
    float gray = 0;
    float water = 0;
    // Seconds. Left at 0 by filters that stand still, so that their frames compare equal.
    float time = 0;

    bool Any() const { return shield != 0 || glitch != 0 || gray != 0 || water != 0; }
    bool operator==(const FilterSettings&) const = default;
};

} // namespace lk
