#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace lk {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// How far along a change is after the share t of its time. Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

// A smooth hand-drawn ease through (time, value) points in order of time.
using Curve = std::vector<Vec2>;
float Evaluate(const Curve& curve, float t);

} // namespace lk
