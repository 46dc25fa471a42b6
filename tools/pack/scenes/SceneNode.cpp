/*
 * Holds the edits that build up a scene node: merging values, and finding, adding, changing and
 * removing components. Merge works down a value recursively and uses Reach to open the place a
 * dotted key names. ComponentFor rests on FindComponent, so a key naming a base class reaches a
 * derived component that is already there. Pointers to components hold until the list next
 * changes.
 */
#include "pack/scenes/SceneNode.h"

#include "engine/scene/reflection/Reflection.h"

namespace lk::pack {

namespace {

struct ComponentKey {
    // "Graphic#2" splits into class "Graphic" and slot "2". Without "#" the min keeps substr
    // within the key, and the slot is empty. The slot is cut using className, so className must be
    // declared first.
    explicit ComponentKey(std::string_view key)
        : className(key.substr(0, key.find('#')))
        , slot(key.substr(std::min(className.size() + 1, key.size())))
        , type(ClassRegistry::Instance().Find(className))
    {
    }

    std::string_view className;
    std::string_view slot;
    const ClassInfo* type;
};

// A class counts as its own base. A null on either side gives false, so an unknown class matches
// nothing.
bool IsA(const ClassInfo* type, const ClassInfo* base)
{
    while (type && type != base)
        type = type->Base();
    return type != nullptr;
}

// The entry that one step of a dotted key leads to, made if it is missing.
Value& Reach(Value& target, const std::string& step, Where where)
{
    const bool isIndex = !step.empty() && step.find_first_not_of("0123456789") == step.npos;
    const Value::Kind kind = isIndex ? Value::Kind::List : Value::Kind::Map;
    // Reaching for "1" in the single value 5 first makes it the list [5], then adds an entry at 1.
    // The key moves to the wrapper, which takes the old value's place in its parent.
    if (target.kind != kind) {
        // What was there is a list of one, or a record given by its first field.
        Value wrapped = Value::Empty(kind, target.IsSet() ? target.where : where);
        wrapped.key = std::exchange(target.key, "");
        wrapped.keyWhere = target.keyWhere;
        if (target.IsSet())
            wrapped.items.push_back(std::move(target));
        target = std::move(wrapped);
    }
    if (!isIndex)
        return target.Find(step) ? *target.Find(step) : target.Set(step, Value::Empty(Value::Kind::Unset, where));

    const size_t index = Value::Scalar(step, where).ToInt();
    // An index equal to the size appends; a larger one would leave a gap and is refused.
    if (index > target.items.size())
        throw ContentError(where, "there is no entry {} in '{}'", index, target.key);
    return index < target.items.size() ? target.items[index]
                                       : target.items.emplace_back(Value::Empty(Value::Kind::Unset, where));
}

// Keeps the target's key, so the new value stays under the name it is reached by.
void Replace(Value& target, Value value)
{
    value.key = std::move(target.key);
    value.keyWhere = target.keyWhere;
    target = std::move(value);
}

} // namespace

// Lists and single values replace the target, while maps are merged member by member. An empty map
// leaves an existing map as it is but replaces anything else.
void Merge(Value& target, const Value& value)
{
    if (value.IsList()) {
        Replace(target, Value::Empty(Value::Kind::List, value.where));
        // Goes through Merge instead of a plain copy so that dotted keys inside the entries are
        // opened as well.
        for (const Value& entry : value.items)
            Merge(target.items.emplace_back(Value::Empty(Value::Kind::Unset, entry.where)), entry);
    } else if (!value.IsMap()) {
        Replace(target, value);
    } else if (value.items.empty() && !target.IsMap()) {
        Replace(target, Value::Empty(Value::Kind::Map, value.where));
    } else {
        for (const Value& member : value.items) {
            // A key such as "0.5" or "3" is a map's own, unless there is a list to reach into.
            const bool isWhole = ParseNumber(member.key) && !target.IsList();
            if (isWhole && !target.IsMap())
                Replace(target, Value::Empty(Value::Kind::Map, value.where));
            Value* inner =
                isWhole ? &target.Set(member.key, Value::Empty(Value::Kind::Unset, member.keyWhere)) : &target;
            // For "color.1" this reaches "color" and then its entry 1. A whole key gives no steps,
            // so "0.5" is not cut at its dot.
            for (const std::string& step : Split(isWhole ? "" : member.key, "."))
                inner = &Reach(*inner, step, member.keyWhere);
            Merge(*inner, member);
        }
    }
}

SceneNode* SceneNode::FindChild(std::string_view childName) const
{
    for (const auto& child : children)
        if (child->name == childName)
            return child.get();
    return nullptr;
}

SceneComponent* SceneNode::FindComponent(std::string_view key)
{
    const ComponentKey wanted(key);
    SceneComponent* found = nullptr;
    for (SceneComponent& component : components)
        if (component.slot == wanted.slot
            && (component.type == wanted.type || (!found && IsA(component.type, wanted.type))))
            found = &component;
    return found;
}

SceneComponent& SceneNode::ComponentFor(std::string_view key, Where where)
{
    const ComponentKey wanted(key);
    if (!wanted.type)
        throw ContentError(where, "unknown class '{}'", wanted.className);
    // Comes before the check on `create`, so a class that cannot be made itself still serves as a
    // key to a derived component.
    if (SceneComponent* component = FindComponent(key))
        return *component;
    if (!wanted.type->create)
        throw ContentError(where, "the class '{}' can only be derived from", wanted.className);
    for (SceneComponent& component : components) {
        // Narrows a base component to the wanted class and keeps its fields: a template's general
        // component becomes the user's specific one instead of gaining a second beside it.
        if (component.slot == wanted.slot && IsA(wanted.type, component.type)) {
            component.type = wanted.type;
            return component;
        }
    }
    return components.emplace_back(
        SceneComponent{wanted.type, std::string(wanted.slot), Value::Empty(Value::Kind::Map, where)});
}

void SceneNode::RemoveComponent(std::string_view key)
{
    // Removing a component that is not there does nothing.
    if (const SceneComponent* component = FindComponent(key))
        components.erase(components.begin() + (component - components.data()));
}

std::vector<SceneNode*> SceneNode::Subtree()
{
    // The node itself comes first, then each child's whole subtree in order. Numbering and the
    // creation of live nodes both rely on parents coming before children.
    std::vector<SceneNode*> nodes{this};
    for (const auto& child : children)
        std::ranges::copy(child->Subtree(), std::back_inserter(nodes));
    return nodes;
}

} // namespace lk::pack
