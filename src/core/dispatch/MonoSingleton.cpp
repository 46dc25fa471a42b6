/*
 * Finds a node by a slash-separated path, and with build set creates the levels that are missing.
 */
#include "core/dispatch/MonoSingleton.h"

#include "core/extensions/TextExtensions.h"
#include "engine/scene/Scene.h"

namespace lk {

Ref<Node> MonoSingletonCreator::FindGameObject(std::string_view path, bool build, bool keep)
{
    if (path.empty())
        return {};

    Ref<Node> parent;
    for (const std::string& name : Split(path, '/')) {
        // A node on its way out does not count, so with build set a new one takes its place.
        const auto matches = [&name](const Node& node) { return node.Name() == name && !node.IsBeingDestroyed(); };
        Ref<Node> level;
        if (!parent) {
            // For A/B, A may sit at any depth but must be active, while B must be a direct child
            // of A and may be inactive.
            level = FindLiving(matches);
        } else {
            const auto child = std::ranges::find_if(parent->Children(), matches, &Ref<Node>::operator*);
            level = child != parent->Children().end() ? *child : nullptr;
        }

        if (!level && !build)
            return {};
        // The keep flag matters only for a new root; one that is found stays as it was.
        if (!level)
            level = parent ? Node::Create(name, parent) : CreateRoot(name, keep);
        parent = level;
    }
    return parent;
}

Ref<Node> MonoSingletonCreator::FindLiving(const std::function<bool(const Node&)>& test)
{
    for (const Ref<Node>& root : Scene::Roots()) {
        for (const Ref<Node>& node : root->Subtree()) {
            if (node->IsActiveInHierarchy() && test(*node) && !node->IsBeingDestroyed())
                return node;
        }
    }
    return {};
}

Ref<Node> MonoSingletonCreator::CreateRoot(std::string name, bool keep)
{
    const Ref<Node> root = Node::Create(std::move(name));
    if (keep && !IsUnitTestMode)
        Scene::KeepAcrossScenes(root);
    return root;
}

} // namespace lk
