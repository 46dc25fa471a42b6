/*
 * Converts points through a camera, or by plain arithmetic without one; the two fallbacks undo
 * each other.
 */
#include "engine/input/View.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

namespace lk::View {

Vec2 WorldToScreen(Ref<Camera> camera, Vec3 world)
{
    if (camera)
        return camera->WorldToScreen(world);
    // On a 1000 by 500 screen, world (1, 1) lands on (750, 500), at the top edge.
    return (Vec2(world) * Screen::Size().y + Screen::Size()) / 2.f;
}

std::optional<Vec2> ScreenToLocal(Ref<Camera> camera, Ref<Node> node, Vec2 screen)
{
    if (camera)
        return camera->ScreenToLocal(node, screen);
    return node->WorldToLocal((screen * 2.f - Screen::Size()) / Screen::Size().y);
}

} // namespace lk::View
