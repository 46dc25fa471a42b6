#pragma once

#include "engine/base/Math.h"

// The screen as the game sees it, whatever the window. Screen points have their origin at the bottom left.
namespace lk::Screen {

inline constexpr Vec2 kDesignSize{640, 1136};
inline constexpr float kCanvasUnitsPerWorldUnit = 568;

Vec2 Size();
void SetSize(Vec2 size);

} // namespace lk::Screen
