/*
 * Reduces a node's layout properties to sixteen numbers. PoseOf first settles the anchors, since
 * they decide whether a picture's own size counts, then works out size and position, where a
 * margin has the last word. The helpers accept short forms and widen them to full vectors.
 */
#include "pack/scenes/Pose.h"

#include "pack/media/Pictures.h"

namespace lk::pack {

namespace {

using glm::dvec2;
using glm::dvec3;

struct Anchors {
    dvec2 min{0.5};
    dvec2 max{0.5};
};

const std::map<std::string_view, Anchors> kAnchors{
    {"center", {}},
    {"left", {{0, 0.5}, {0, 0.5}}},
    {"right", {{1, 0.5}, {1, 0.5}}},
    {"top", {{0.5, 1}, {0.5, 1}}},
    {"bottom", {{0.5, 0}, {0.5, 0}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5}, {1, 0.5}}},
    {"fill-y", {{0.5, 0}, {0.5, 1}}},
    {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},
};

Anchors ToAnchors(const Value& value)
{
    if (value.IsList()) {
        const std::vector<double> numbers = value.ToNumbers({2, 4});
        // With two numbers the indices wrap to 0 and 1, so [0.2, 0.3] gives equal min and max, a
        // point. Four numbers give a separate min and max.
        return {{numbers[0], numbers[1]}, {numbers[2 % numbers.size()], numbers[3 % numbers.size()]}};
    }
    const auto found = kAnchors.find(value.Text());
    if (found == kAnchors.end())
        throw ContentError(value.where, "unknown anchor '{}'", value.text);
    return found->second;
}

dvec2 ToPair(const Value& value, std::initializer_list<size_t> counts)
{
    const std::vector<double> numbers = value.ToNumbers(counts);
    // A single number is both front and back, so a size of 50 means 50 by 50.
    return {numbers.front(), numbers.back()};
}

dvec3 ToAngles(const Value& value)
{
    const std::vector<double> numbers = value.ToNumbers({1, 3});
    // One number is a turn about z.
    return numbers.size() == 1 ? dvec3(0, 0, numbers[0]) : dvec3(numbers[0], numbers[1], numbers[2]);
}

dvec3 ToScale(const Value& value)
{
    const std::vector<double> numbers = value.ToNumbers({1, 2, 3});
    // One number scales all three axes; two leave z at 1.
    return numbers.size() == 1 ? dvec3(numbers[0])
                               : dvec3(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 1);
}

std::optional<dvec2> NativeSize(SceneNode& node, const Pictures& pictures)
{
    const SceneComponent* graphic = node.FindComponent("Graphic");
    const Value* picture = graphic ? graphic->fields.Find("sprite") : nullptr;
    // Empty unless the node has a Graphic whose sprite is set.
    return picture && picture->IsSet() ? std::optional(pictures.Find(*picture).size) : std::nullopt;
}

} // namespace

std::array<double, 16> PoseOf(SceneNode& node, const Pictures& pictures)
{
    const auto get = [&](std::string_view key) {
        const Value* value = node.properties.Find(key);
        // A property that is present but unset counts as missing, so an override can bring back
        // the default.
        return value && value->IsSet() ? value : nullptr;
    };
    const std::optional<dvec2> native = get("size") ? std::nullopt : NativeSize(node, pictures);
    // A margin forces "fill" even if an anchor is given. Without anchor, size or picture the node
    // fills its parent too.
    const bool fills = get("margin") || (!get("anchor") && !get("size") && !native);
    const Anchors anchors = fills ? kAnchors.at("fill") : get("anchor") ? ToAnchors(*get("anchor")) : Anchors{};
    const dvec2 pivot = get("pivot") ? ToAnchors(*get("pivot")).min : dvec2(0.5);
    const dvec3 angles = get("rotate") ? ToAngles(*get("rotate")) : dvec3(0);
    const dvec3 scale = get("scale") ? ToScale(*get("scale")) : dvec3(1);

    dvec2 at = get("at") ? ToPair(*get("at"), {2}) : dvec2(0);
    // The picture's size counts just on axes where the anchors meet: a 200 by 80 picture with
    // "fill-x" gives (0, 80), as x is stretched.
    dvec2 size = get("size") ? ToPair(*get("size"), {1, 2})
                             : native.value_or(dvec2(0)) * dvec2(glm::equal(anchors.min, anchors.max));
    if (const Value* margin = get("margin")) {
        // Four sides run left, top, right, bottom; two are horizontal and vertical. [10, 20, 30,
        // 40] with a centred pivot gives size (-40, -60) and moves the position by (10, 40) +
        // (-20, -30) = (-10, 10).
        const std::vector<double> sides = margin->ToNumbers({1, 2, 4});
        const dvec2 leftBottom(sides[0], sides[3 % sides.size()]);
        size = -leftBottom - dvec2(sides[2 % sides.size()], sides[1 % sides.size()]);
        at += leftBottom + size * pivot;
    }
    return {anchors.min.x, anchors.min.y, anchors.max.x, anchors.max.y, pivot.x,  pivot.y, size.x,  size.y,
            at.x,          at.y,          angles.x,      angles.y,      angles.z, scale.x, scale.y, scale.z};
}

} // namespace lk::pack
