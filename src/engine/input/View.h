#pragma once

#include "engine/scene/Node.h"

namespace lk {

class Camera;

// Conversions through a camera that may be none. Without one the view stands at the world's origin and is two world
// units high, as an overlay canvas is seen.
namespace View {

Vec2 WorldToScreen(Ref<Camera> camera, Vec3 world);
// None when the node is flat.
std::optional<Vec2> ScreenToLocal(Ref<Camera> camera, Ref<Node> node, Vec2 screen);

} // namespace View

} // namespace lk
