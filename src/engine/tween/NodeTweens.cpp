/*
 * Builds tweens of a node's position, scale, size and angles on top of To and Drive. Plain
 * properties go through To, which blends from a start value to an end value. Jumps, paths, turns
 * and shakes hand Drive a function that runs when the tween starts and returns what applies each
 * progress. Adding turns and shakes apply only the difference since their last call, so they can
 * overlap; the others set absolute values, and two of them on one property overwrite each other.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace lk::tween {

namespace {

template <class Value>
Tween Property(Ref<Node> node, Value (Node::*get)() const, void (Node::*set)(Value), Value end, Seconds duration)
{
    return To(
        node, [node, get] { return ((*node).*get)(); }, [node, set](Value value) { ((*node).*set)(value); }, end,
        duration);
}

// Reads the whole position at each update and replaces one coordinate, so an X and a Y tween can
// run at the same time.
Tween MoveAlong(Ref<Node> node, int axis, float end, Seconds duration)
{
    const auto set = [node, axis](float value) {
        Vec2 position = node->AnchoredPosition();
        position[axis] = value;
        node->SetAnchoredPosition(position);
    };
    return To(node, [node, axis] { return node->AnchoredPosition()[axis]; }, set, end, duration);
}

// Each step adds its own part of the turn. The last rounds away what the steps have gathered.
Tween TurnBy(Ref<Node> node, Vec3 angles, Seconds duration, RotateMode mode)
{
    return Drive(node, duration, [=] {
        return [=, before = 0.0f](float t) mutable {
            // `before` is the progress of the last call: with an angle of 90, going from 0.25 to
            // 0.5 adds 22.5. When a loop starts over, t falls and the step is negative.
            const Vec3 step = angles * (t - std::exchange(before, t));
            if (mode == RotateMode::WorldAxisAdd)
                node->SetWorldAngles(CombineAngles(step, node->WorldAngles()));
            else
                node->SetLocalAngles(CombineAngles(node->LocalAngles(), step));
            if (t == 1)
                node->SetLocalAngles(glm::round(node->LocalAngles() * 100.0f) / 100.0f);
        };
    });
}

Tween Rotate(Ref<Node> node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 angles, Seconds duration,
             RotateMode mode)
{
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd)
        return TurnBy(node, angles, duration, mode);

    return Drive(node, duration, [=] {
        const Vec3 start = ((*node).*get)();
        Vec3 turn = angles - start;
        // From 350 to 10 the short way is 20 degrees, where the plain difference that Beyond360
        // keeps is -340.
        for (int axis = 0; axis < 3 && mode == RotateMode::Shortest; ++axis)
            turn[axis] = DeltaDegrees(start[axis], angles[axis]);
        // start + turn may come out a full turn away from the angles asked for, at 370 instead of
        // 10, so the end is set as given.
        return [=](float t) { ((*node).*set)(t == 1 ? angles : start + turn * t); };
    });
}

// Offsets that swing from side to side, from rest and back to rest.
std::vector<Vec3> DrawSwings(Seconds duration, const ShakeStyle& style)
{
    // Half a second at 10 shakes gives a count of 5: rest, four swings and rest. With fading, the
    // swings reach 1, 0.8, 0.6 and 0.4 of the strength. The minimum of 2 leaves one swing in the
    // shortest shake.
    const int count = std::max(2, static_cast<int>(duration.count() * static_cast<float>(style.shakesPerSecond)));
    std::vector<Vec3> offsets{Vec3(0)};
    float direction = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        direction += 180 + Random::Range(-style.randomness, style.randomness);
        const float reach = style.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        const float radians = glm::radians(direction);
        offsets.push_back(Vec3(std::cos(radians), std::sin(radians), 0) * style.strength * reach);
    }
    offsets.emplace_back(0);
    return offsets;
}

} // namespace

Tween MoveAnchored(Ref<Node> node, Vec2 end, Seconds duration)
{
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, end, duration);
}

Tween MoveAnchoredX(Ref<Node> node, float end, Seconds duration)
{
    return MoveAlong(node, 0, end, duration);
}

Tween MoveAnchoredY(Ref<Node> node, float end, Seconds duration)
{
    return MoveAlong(node, 1, end, duration);
}

Tween MoveLocal(Ref<Node> node, Vec3 end, Seconds duration)
{
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, end, duration);
}

Tween MoveWorld(Ref<Node> node, Vec3 end, Seconds duration)
{
    return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, end, duration);
}

Tween Jump(Ref<Node> node, Vec3 end, float height, int jumps, Seconds duration)
{
    return Drive(node, duration, [=] {
        return [=, start = node->WorldPosition()](float t) {
            // The parabola below is 0 at both ends of a jump and `height` halfway. With two jumps,
            // t = 0.25 is the top of the first. At t = 1 the fraction is 0, so the node lands on
            // the end.
            const float inJump = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
            node->SetWorldPosition(glm::mix(start, end, t) + Vec3(0, height * 4 * inJump * (1 - inJump), 0));
        };
    });
}

Tween Path(Ref<Node> node, std::vector<Vec2> points, Seconds duration)
{
    return Drive(node, duration, [node, points = std::move(points)] {
        std::vector<Vec2> path{node->AnchoredPosition()};
        float length = 0;
        for (const Vec2 point : points) {
            length += glm::distance(path.back(), point);
            path.push_back(point);
        }
        return [=](float t) {
            float left = t * length;
            // With legs of 30 and 10, t = 0.9 gives 36 to walk: past the first leg and 6 of 10
            // into the second. From t = 1 on, the loop is skipped and the last point is set
            // exactly.
            for (std::size_t i = 1; i < path.size() && t < 1; ++i) {
                const float leg = glm::distance(path[i - 1], path[i]);
                // A repeated point makes a leg of no length, which must not become a divisor when
                // an ease takes `left` below 0.
                if (leg > 0 && left < leg)
                    return node->SetAnchoredPosition(glm::mix(path[i - 1], path[i], left / leg));
                left -= leg;
            }
            node->SetAnchoredPosition(path.back());
        };
    });
}

Tween Scale(Ref<Node> node, Vec3 end, Seconds duration)
{
    return Property(node, &Node::LocalScale, &Node::SetLocalScale, end, duration);
}

Tween Scale(Ref<Node> node, float end, Seconds duration)
{
    return Scale(node, Vec3(end), duration);
}

Tween Resize(Ref<Node> node, Vec2 sizeDelta, Seconds duration)
{
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration);
}

Tween RotateLocal(Ref<Node> node, Vec3 angles, Seconds duration, RotateMode mode)
{
    return Rotate(node, &Node::LocalAngles, &Node::SetLocalAngles, angles, duration, mode);
}

Tween RotateWorld(Ref<Node> node, Vec3 angles, Seconds duration, RotateMode mode)
{
    return Rotate(node, &Node::WorldAngles, &Node::SetWorldAngles, angles, duration, mode);
}

Tween Shake(Ref<Node> node, Seconds duration, const ShakeStyle& style)
{
    const auto begin = [=] {
        return [node, swings = DrawSwings(duration, style), before = Vec3(0)](float t) mutable {
            const float place = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(swings.size() - 1);
            // At t = 1 `place` is the last index, so the swing is held one lower to leave a next
            // offset to blend with.
            const std::size_t swing = std::min(static_cast<std::size_t>(place), swings.size() - 2);
            const Vec3 offset = glm::mix(swings[swing], swings[swing + 1], place - static_cast<float>(swing));
            node->SetLocalPosition(node->LocalPosition() - std::exchange(before, offset) + offset);
        };
    };
    // The default OutQuad would rush the first swings and drag out the last.
    return Drive(node, duration, begin).SetEase(Ease::Linear);
}

} // namespace lk::tween
