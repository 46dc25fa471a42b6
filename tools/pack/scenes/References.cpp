/*
 * Finds the nodes and components that a written reference means. Resolve cuts off the part after
 * "@", FindNodes picks the way to look by how the path begins, and Search or Follow walks the
 * tree. Follow takes steps exactly from given nodes, while Search first hunts for a place to
 * start, near the holder before far from it. Both pass patterns through PreferRepeated.
 */
#include "pack/scenes/References.h"

namespace lk::pack {

namespace {

using Nodes = std::vector<SceneNode*>;
using Steps = std::span<const std::string>;

// "Wheel*" is meant for the nodes of a repeat, and not also for a holder "Wheels" beside them.
void PreferRepeated(Nodes& nodes, std::string_view step)
{
    // A bare "*" is left alone because it asks for all children. If no match is repeated, the list
    // stays as it is.
    if (step.size() > 1 && step.find('*') != step.npos && std::ranges::any_of(nodes, &SceneNode::isRepeated))
        std::erase_if(nodes, [](const SceneNode* node) { return !node->isRepeated; });
}

Nodes Follow(Nodes nodes, Steps steps)
{
    // Each step replaces the whole set of nodes, so a pattern may fan out and later steps go on
    // from all its matches. No steps gives back the starting nodes.
    for (const std::string& step : steps) {
        Nodes next;
        for (SceneNode* node : nodes) {
            if (step == ".")
                next.push_back(node);
            else if (step == ".." && node->parent)
                next.push_back(node->parent);
            else
                for (const auto& child : node->children)
                    if (MatchesPattern(step, child->name))
                        next.push_back(child.get());
        }
        PreferRepeated(next, step);
        nodes = std::move(next);
    }
    return nodes;
}

// Looks among the holder's descendants, a level at a time, then among those of each ancestor in turn.
Nodes Search(SceneNode& holder, Steps steps, const std::function<bool(const SceneNode&)>& counts)
{
    const auto fitting = [&](const Nodes& level) {
        Nodes starts;
        // A node is a start only if the remaining steps lead somewhere from it, so "Chest/Lid"
        // passes over a nearer Chest that has no Lid.
        for (SceneNode* node : level)
            if (MatchesPattern(steps.front(), node->name) && counts(*node) && !Follow({node}, steps.subspan(1)).empty())
                starts.push_back(node);
        return starts;
    };
    for (SceneNode* scope = &holder; scope; scope = scope->parent) {
        Nodes fallback;
        // The nearest level with a fitting name wins. A pattern that matches unrepeated nodes is
        // kept as a fallback while deeper levels are searched for repeated ones; the fallback is
        // used before climbing to the parent.
        for (Nodes level = Follow({scope}, std::array<std::string, 1>{"*"}); !level.empty();) {
            Nodes starts = fitting(level);
            PreferRepeated(starts, steps.front());
            const bool isPattern = steps.front().find('*') != std::string::npos;
            if (!starts.empty() && (!isPattern || starts.front()->isRepeated))
                return Follow(std::move(starts), steps.subspan(1));
            if (fallback.empty())
                fallback = std::move(starts);
            level = Follow(std::move(level), std::array<std::string, 1>{"*"});
        }
        // The scope itself is tried after its descendants, and by its literal name, so a child
        // named like its ancestor is found first.
        if (fallback.empty() && scope->name == steps.front())
            fallback = fitting({scope});
        if (!fallback.empty())
            return Follow(std::move(fallback), steps.subspan(1));
    }
    return {};
}

Nodes FindNodes(const std::string& path, const Value& reference, SceneNode& holder)
{
    const std::vector<std::string> steps = Split(path, "/");
    if (path.starts_with('/')) {
        SceneNode* root = &holder;
        while (root->parent)
            root = root->parent;
        return Follow({root}, steps);
    }
    // A leading dot fixes the path to the holder, with no search. A path without steps means the
    // holder itself.
    if (steps.empty() || steps.front().starts_with('.'))
        return Follow({&holder}, steps);
    // An argument was written by the template's user, who knows the nodes of that file and not the
    // template's inner ones. Those nodes are tried first, and all others if none fits.
    if (reference.isArgument) {
        const auto isCallers = [&](const SceneNode& node) { return node.writtenIn.contains(reference.where.file); };
        if (Nodes found = Search(holder, steps, isCallers); !found.empty())
            return found;
    }
    return Search(holder, steps, [](const SceneNode&) { return true; });
}

} // namespace

std::vector<Target> Resolve(const Value& reference, SceneNode& holder)
{
    const size_t at = reference.Text().find('@');
    const std::string path = reference.text.substr(0, at);
    const Nodes nodes = FindNodes(path, reference, holder);
    if (nodes.empty())
        throw ContentError(reference.where, "unknown node '{}'", path);
    // Several nodes are fine for a pattern, but a plain name must be unambiguous.
    if (nodes.size() > 1 && path.find('*') == path.npos)
        throw ContentError(reference.where, "'{}' could be that of '{}' or of '{}'; give a path", path,
                           nodes[0]->parent->name, nodes[1]->parent->name);

    std::vector<Target> targets;
    for (SceneNode* node : nodes) {
        Target& target = targets.emplace_back(Target{node, {}});
        if (at == std::string::npos)
            continue;
        const SceneComponent* component = node->FindComponent(reference.text.substr(at + 1));
        if (!component)
            throw ContentError(reference.where, "'{}' has no {}", node->name, reference.text.substr(at + 1));
        // Stored as an index, which also fits the live node, whose components are added in the
        // same order.
        target.component = component - node->components.data();
    }
    return targets;
}

} // namespace lk::pack
