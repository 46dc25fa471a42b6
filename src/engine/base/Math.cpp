/*
 * Parses hex colours, wraps angles and converts between Euler angles and rotation matrices.
 * CombineAngles and RelativeAngles add angles directly where the axes allow it, which avoids
 * rounding and keeps turns beyond 360 degrees. Otherwise they multiply matrices and read the
 * angles back through AnglesOf.
 */
#include "engine/base/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace lk {

namespace {

bool IsFlat(Vec3 angles)
{
    return angles.x == 0 && angles.y == 0;
}

Vec3 AnglesOf(const Mat4& m)
{
    // Rounding can push the sine slightly past 1, for which asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, the turns about y and z cannot be told apart.
    if (std::abs(sinX) > 0.99999f)
        return glm::degrees(Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // Short forms have one digit per channel: "#f80" gives 15/15, 8/15 and 0/15, and alpha keeps
    // its 1.
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing must use up every digit of the channel, so "1g" is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

float WrapDegrees(float angle)
{
    const float wrapped = angle - 360 * std::floor(angle / 360);
    // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range and
    // becomes 0.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float DeltaDegrees(float from, float to)
{
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float delta = WrapDegrees(to - from);
    return delta > 180 ? delta - 360 : delta;
}

Mat4 RotationMatrix(Vec3 angles)
{
    Mat4 rotation(1);
    // glm::rotate multiplies on the right, so the axis taken last, z, acts on a vector first.
    for (const int axis : {1, 0, 2}) {
        if (angles[axis] != 0)
            rotation = glm::rotate(rotation, glm::radians(angles[axis]), Vec3(Mat4(1)[axis]));
    }
    return rotation;
}

Vec3 CombineAngles(Vec3 outer, Vec3 inner)
{
    // The inner z turn meets the outer z turn directly, so the two add up.
    if (IsFlat(inner))
        return {outer.x, outer.y, outer.z + inner.z};
    if (outer == Vec3(0))
        return inner;
    if (outer.x == 0 && outer.z == 0)
        return {inner.x, outer.y + inner.y, inner.z};
    return AnglesOf(RotationMatrix(outer) * RotationMatrix(inner));
}

Vec3 RelativeAngles(Vec3 outer, Vec3 combined)
{
    if (IsFlat(outer))
        return CombineAngles(-outer, combined);
    // The transpose of a pure rotation is its inverse.
    return AnglesOf(glm::transpose(RotationMatrix(outer)) * RotationMatrix(combined));
}

} // namespace lk
