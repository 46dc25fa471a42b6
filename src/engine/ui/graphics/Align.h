#pragma once

#include "engine/base/Math.h"

namespace lk {

// Where content sits in its box.
enum class Align { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The same as shares of the box: (0, 0) is its bottom left and (1, 1) its top right.
constexpr Vec2 ToShares(Align align)
{
    using enum Align;
    const bool left = align == Left || align == TopLeft || align == BottomLeft;
    const bool right = align == Right || align == TopRight || align == BottomRight;
    const bool top = align == Top || align == TopLeft || align == TopRight;
    const bool bottom = align == Bottom || align == BottomLeft || align == BottomRight;
    const auto share = [](bool low, bool high) { return low ? 0.f : high ? 1.f : 0.5f; };
    return {share(left, right), share(bottom, top)};
}

} // namespace lk
