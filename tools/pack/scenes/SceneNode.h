#pragma once

#include "pack/source/Value.h"

#include <memory>

namespace lk {
struct ClassInfo;
}

namespace lk::pack {

struct SceneComponent {
    const ClassInfo* type = nullptr;
    std::string slot; // what follows '#' in the key of a further component of one class
    Value fields;
};

// A node once its templates, overrides, repeats and shorthands are worked out. Its references are still names.
struct SceneNode {
    SceneNode* FindChild(std::string_view childName) const;

    // `key` is "Class" or "Class#slot". A component of a class derived from it counts too.
    SceneComponent* FindComponent(std::string_view key);

    // The component that `key` overrides, which becomes the more derived of the two classes; or else a new one.
    SceneComponent& ComponentFor(std::string_view key, Where where);
    void RemoveComponent(std::string_view key);

    // This node and its descendants, each parent before its children.
    std::vector<SceneNode*> Subtree();

    std::string name;
    SceneNode* parent = nullptr;
    std::vector<std::unique_ptr<SceneNode>> children;
    std::vector<SceneComponent> components;
    Value properties = Value::Empty(Value::Kind::Map, {}); // at, size, anchor and the like
    std::set<const std::filesystem::path*> writtenIn;
    bool isRepeated = false;
    size_t index = 0; // in the root's subtree
};

// Lays `value` over `target`: maps merge, anything else replaces, and a dotted key reaches inside.
void Merge(Value& target, const Value& value);

} // namespace lk::pack
