#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace lk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads "#rgb", "#rgba", "#rrggbb" and "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An upright rectangle that includes its lower edges and not its upper ones.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const
    {
        return o.max.x > min.x && o.min.x < max.x && o.max.y > min.y && o.min.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};

// The same angle within [0, 360).
float WrapDegrees(float angle);

// The shortest turn from one angle to the other, within (-180, 180].
float DeltaDegrees(float from, float to);

// Euler angles are degrees about x, y and z, applied in the order z, x, y.
Mat4 RotationMatrix(Vec3 angles);
// The turn `inner` followed by the turn `outer`.
Vec3 CombineAngles(Vec3 outer, Vec3 inner);
// The inner turn that gives `combined` under `outer`.
Vec3 RelativeAngles(Vec3 outer, Vec3 combined);

} // namespace lk
