/*
 * Turns the small-letter keys of a node into properties and component fields. Apply may run
 * several times on one node, and a later map of keys lays its values over those of an earlier one.
 * Finish judges the components that result, so it belongs after the last Apply.
 */
#include "pack/scenes/Shorthands.h"

namespace lk::pack::Shorthands {

namespace {

struct FieldShorthand {
    std::string_view key;
    std::string_view component;
    const char* field;
};

constexpr std::string_view kProperties[]{"at",     "size",  "anchor", "margin", "pivot",
                                         "rotate", "scale", "active", "name",   "tag"};

// In the order they are applied. The last two go to whichever graphic the node has by then.
constexpr FieldShorthand kFields[]{
    {"image", "Image", "sprite"},       {"label", "Text", "text"},     {"text", "SetTextId", "textId"},
    {"font_size", "Text", "font_size"}, {"align", "Text", "align"},    {"alpha", "CanvasGroup", "alpha"},
    {"on_click", "Button", "on_click"}, {"color", "Graphic", "color"}, {"raycast", "Graphic", "raycast"},
};

void SetField(SceneNode& node, std::string_view component, const char* field, const Value& value)
{
    if (component == "Graphic" && !node.FindComponent(component))
        component = "Image";
    // A map of this one field is merged in, so the component's other fields keep their values.
    Value fields = Value::Empty(Value::Kind::Map, value.keyWhere);
    fields.Set(field, value);
    Merge(node.ComponentFor(component, value.keyWhere).fields, fields);
}

void SetProperty(SceneNode& node, const Value& property)
{
    // A margin says both where the node is anchored and how large it is.
    if (property.key == "size" || property.key == "anchor")
        node.properties.Remove("margin");
    node.properties.Set(property.key, property);
}

} // namespace

void Apply(SceneNode& node, const Value& keys)
{
    for (const Value& member : keys.items) {
        if (std::ranges::count(kProperties, member.key) > 0)
            SetProperty(node, member);
        else if (std::ranges::count(kFields, member.key, &FieldShorthand::key) == 0)
            throw ContentError(member.keyWhere, "unknown key or parameter '{}'", member.key);
    }
    // The loop follows the order of the keys, so in {margin, size} the size has just dropped the
    // margin. Setting it again lets a margin win over a size or anchor from the same map.
    if (const Value* margin = keys.Find("margin"))
        SetProperty(node, *margin);
    // A label drops the text id of an earlier map. If this map has `text` too, the loop below
    // creates SetTextId anew.
    if (keys.Find("label"))
        node.RemoveComponent("SetTextId");
    if (const Value* text = keys.Find("text"))
        node.ComponentFor("Text", text->keyWhere);
    for (const auto& [key, component, field] : kFields)
        if (const Value* value = keys.Find(key))
            SetField(node, component, field, *value);
}

void Finish(SceneNode& node)
{
    const auto hasGraphic = [](SceneNode* part) { return part->FindComponent("Graphic"); };
    for (const char* tappable : {"Button", "OperationItem", "OperationMoreSame"}) {
        const SceneComponent* handler = node.FindComponent(tappable);
        // The subtree includes the node itself. The place is copied out of `handler` before
        // SetField adds a component, which may move the vector that `handler` points into.
        if (handler && std::ranges::none_of(node.Subtree(), hasGraphic))
            SetField(node, "Image", "color", Value::Scalar("clear", handler->fields.where));
    }
}

} // namespace lk::pack::Shorthands
