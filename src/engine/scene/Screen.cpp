/*
 * Holds the one current screen size, which starts as the design size.
 */
#include "engine/scene/Screen.h"

namespace lk::Screen {

namespace {

Vec2 screenSize = kDesignSize;

} // namespace

Vec2 Size()
{
    return screenSize;
}

void SetSize(Vec2 size)
{
    screenSize = size;
}

} // namespace lk::Screen
