#pragma once

#include "engine/base/Math.h"

namespace lk {

// The axis that a dial, a wheel or a flap turns about.
enum class RotateDirection { RotateDirectionX, RotateDirectionY, RotateDirectionZ };

inline Vec3 AnglesAbout(RotateDirection axis, float degrees)
{
    using enum RotateDirection;
    return degrees * Vec3(axis == RotateDirectionX, axis == RotateDirectionY, axis == RotateDirectionZ);
}

} // namespace lk
