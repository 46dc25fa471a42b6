/*
 * Turns a share of elapsed time into the share of the change to show, either by a named ease or by
 * a curve of points. A named ease is built from its family's ease-in shape: the out form mirrors
 * it, and the in-out form joins a halved copy of each. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lk {

namespace {

// In the order of Ease, where each has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t)
{
    constexpr float kSpan = 2.75f;
    const float x = t * kSpan;
    const auto arc = [x](float centre, float halfWidth) {
        return 1 + (x - centre) * (x - centre) - halfWidth * halfWidth;
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float EaseIn(Family family, float t)
{
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
    case Family::Cubic:
    case Family::Quart:
    case Family::Quint:
        // Quad is 1 in Family, so its power is 2, and so on up to 5 for Quint.
        return std::pow(t, static_cast<float>(family) + 1);
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Family::Back:
        return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Family::Bounce:
        return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // The ends are answered here because some formulas miss them: Expo at 0 gives 2^-10, not 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return std::clamp(t, 0.0f, 1.0f);

    // After Linear the values run in threes, so this relies on the order of both enums. InOutCubic
    // is 9, and 8 / 3 gives 2, Cubic, with 2 left over, in-out.
    const auto [index, form] = std::div(static_cast<int>(ease) - 1, 3);
    const auto family = static_cast<Family>(index);
    if (form == 0)
        return EaseIn(family, t);
    if (form == 1)
        return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

float Evaluate(const Curve& curve, float t)
{
    // Finds the first point later than t, so before.x <= t < after.x below and the span is never
    // zero, even when two points share a time.
    const auto after = std::ranges::find_if(curve, [t](Vec2 point) { return point.x > t; });
    if (after == curve.end())
        return curve.empty() ? t : curve.back().y;
    if (after == curve.begin())
        return after->y;
    const Vec2 before = after[-1];
    return std::lerp(before.y, after->y, glm::smoothstep(before.x, after->x, t));
}

} // namespace lk
