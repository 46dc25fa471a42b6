#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace lk {

enum class RotateMode {
    Shortest,  // to the angles, the short way round
    Beyond360, // to the angles, through as many turns as they say
    WorldAxisAdd,
    LocalAxisAdd,
};

// Tweens of a node's pose. Their target is the node, also when they are given one of its components.
namespace tween {

Tween MoveAnchored(Ref<Node> node, Vec2 end, Seconds duration);
Tween MoveAnchoredX(Ref<Node> node, float end, Seconds duration);
Tween MoveAnchoredY(Ref<Node> node, float end, Seconds duration);
Tween MoveLocal(Ref<Node> node, Vec3 end, Seconds duration);
Tween MoveWorld(Ref<Node> node, Vec3 end, Seconds duration);

// To a world position in `jumps` arcs of the given height in world units.
Tween Jump(Ref<Node> node, Vec3 end, float height, int jumps, Seconds duration);
// Through anchored positions along straight lines, at an even speed.
Tween Path(Ref<Node> node, std::vector<Vec2> points, Seconds duration);

Tween Scale(Ref<Node> node, Vec3 end, Seconds duration);
Tween Scale(Ref<Node> node, float end, Seconds duration);
Tween Resize(Ref<Node> node, Vec2 sizeDelta, Seconds duration);

// The two adding modes turn by the angles, and such turns that run together add up.
Tween RotateLocal(Ref<Node> node, Vec3 angles, Seconds duration, RotateMode mode = RotateMode::Shortest);
Tween RotateWorld(Ref<Node> node, Vec3 angles, Seconds duration, RotateMode mode = RotateMode::Shortest);

struct ShakeStyle {
    Vec3 strength{1};
    int shakesPerSecond = 10;
    // By how many degrees a swing may miss the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

// Shakes about the local position. Shakes that run together add up, and leave the node where it was.
Tween Shake(Ref<Node> node, Seconds duration, const ShakeStyle& style);

} // namespace tween

} // namespace lk
