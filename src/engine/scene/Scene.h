#pragma once

#include "engine/scene/Node.h"

// The nodes without a parent, and searches over all of them.
namespace lk::Scene {

const std::vector<Ref<Node>>& Roots();

// The first active node of that name, at any depth.
Ref<Node> Find(std::string_view name);

// The first component of that class on an active node.
template <class T>
Ref<T> FindComponent()
{
    for (const Ref<Node>& root : Roots()) {
        if (const Ref<T> found = root->GetComponentInChildren<T>())
            return found;
    }
    return {};
}

// Lets a root outlive Unload.
void KeepAcrossScenes(Ref<Node> root);

// Destroys every root that is not kept, to make room for another scene.
void Unload();

// Destroys everything and drops every routine and delayed call. The process does this before it ends.
void Shutdown();

} // namespace lk::Scene
