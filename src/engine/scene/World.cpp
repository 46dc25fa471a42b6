/*
 * Owns the nodes and leads their components through Awake, OnEnable, Start, the updates, OnDisable
 * and OnDestroy. Changes of activity spread down the tree and end in Reconcile, which compares
 * what a component should be with what it was last told. Destruction runs the goodbyes first, then
 * moves the objects to a graveyard, and FinishFrame frees them. Scripts can change the world from
 * within any callback, so flags are set before calls and lists are walked by index.
 */
#include "engine/scene/World.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace lk {

namespace {

// Like Guarded, but the error line says whose slip it was.
template <class Call>
void Attempt(Component& component, Call call)
{
    try {
        call();
    } catch (const std::exception& error) {
        LogError("{}: {}", component.GetNode().Path(), error.what());
    }
}

} // namespace

World& World::Instance()
{
    static Immortal<World> world;
    return *world;
}

Ref<Node> World::Adopt(std::unique_ptr<Node> node)
{
    // The slot is the node's index in m_Nodes, which lets Bury remove it without a search.
    node->m_Slot = m_Nodes.size();
    m_Roots.emplace_back(node.get());
    return m_Nodes.emplace_back(std::move(node)).get();
}

void World::RefreshActivity(Node& node)
{
    // All flags are set before any script hears of it, so each sees the whole change.
    std::vector<Ref<Component>> affected;
    SpreadActivity(node, affected);
    // Routines end before OnDisable is called, so a routine started in OnDisable is not caught by
    // this sweep.
    if (!affected.empty() && !node.m_ActiveInHierarchy)
        Scheduler::Instance().StopOrphans();
    for (const Ref<Component>& component : affected) {
        if (component)
            Reconcile(*component);
    }
}

void World::SpreadActivity(Node& node, std::vector<Ref<Component>>& affected)
{
    const bool active = node.m_Active && !node.m_Dying && (!node.m_Parent || node.m_Parent->m_ActiveInHierarchy);
    // Without a change here nothing below can change either. Switching off a child of an inactive
    // parent, for example, ends at once and affects no component.
    if (active == std::exchange(node.m_ActiveInHierarchy, active))
        return;
    for (const auto& component : node.m_Components)
        affected.emplace_back(component.get());
    for (const Ref<Node>& child : node.m_Children)
        SpreadActivity(*child, affected);
}

void World::Reconcile(Component& component)
{
    // Awake needs only an active node, so a disabled component gets it too, and only once.
    if (!component.m_Awake && !component.m_Dying && component.m_Node->m_ActiveInHierarchy) {
        component.m_Awake = true;
        Attempt(component, [&] { component.Awake(); });
    }

    // Worked out after Awake, which may have disabled or destroyed the component. The flag is
    // stored before the callbacks, so a nested Reconcile sees no change and does not repeat them.
    const bool running = component.IsActiveAndEnabled() && !component.m_Dying;
    if (running == std::exchange(component.m_Running, running))
        return;
    if (!running) {
        Attempt(component, [&] { component.OnDisable(); });
        return;
    }

    // The entry of a disabled component stays in m_Running until FinishFrame. m_Listed prevents a
    // second entry, and thus double updates, when it is enabled again before that.
    if (!std::exchange(component.m_Listed, true))
        m_Running.emplace_back(&component);
    if (!component.m_Started)
        m_Unstarted.emplace_back(&component);
    Attempt(component, [&] { component.OnEnable(); });
}

void World::Retire(const std::vector<Ref<Component>>& components)
{
    std::vector<Component*> dying;
    for (const Ref<Component>& component : components) {
        // Components that are already dying are skipped, so repeated or nested calls say goodbye
        // only once.
        if (!std::exchange(component->m_Dying, true))
            dying.push_back(component.Get());
    }
    // Everything is disabled before the first OnDestroy runs.
    for (Component* component : dying) {
        component->StopAllRoutines();
        Reconcile(*component);
    }
    for (Component* component : dying) {
        if (component->m_Awake)
            Attempt(*component, [&] { component->OnDestroy(); });
    }
}

void World::DestroyNow(Node& node)
{
    if (node.m_Dying)
        return;

    // Scripts may put more nodes into the subtree while they say goodbye.
    for (bool found = true; found && node.IsAlive();) {
        found = false;
        std::vector<Ref<Component>> components;
        for (const Ref<Node>& each : node.Subtree(Search::IncludeInactive)) {
            // Repeats until a pass meets no new node. If a goodbye adds one child, the second pass
            // retires it and the third finds nothing and ends the loop.
            found |= !std::exchange(each->m_Dying, true);
            each->m_ActiveInHierarchy = false;
            each->Collect(components);
        }
        Retire(components);
    }
    // A goodbye may have destroyed an ancestor, which buries this node along with it.
    if (!node.IsAlive())
        return;

    std::erase(node.Siblings(), &node);
    Bury(node);
}

void World::Bury(Node& node)
{
    for (const Ref<Node>& child : std::exchange(node.m_Children, {}))
        Bury(*child);
    for (const auto& component : node.m_Components)
        component->EndLifetime();
    node.EndLifetime();
    node.m_Parent = nullptr;

    // The last node fills the gap: with five nodes, burying slot 1 moves the node from slot 4
    // there and shortens the list. Its slot must be updated, or its own burial would remove the
    // wrong node.
    m_Nodes.back()->m_Slot = node.m_Slot;
    std::swap(m_Nodes[node.m_Slot], m_Nodes.back());
    // Kept in memory until FinishFrame, because callers further up the stack may still be inside
    // this object's methods.
    m_Graveyard.push_back(std::move(m_Nodes.back()));
    m_Nodes.pop_back();
}

void World::DestroyNow(Component& component)
{
    Retire({&component});
    if (!component.IsAlive())
        return;
    component.EndLifetime();

    auto& siblings = component.m_Node->m_Components;
    const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    m_Graveyard.push_back(std::move(*slot));
    siblings.erase(slot);
}

void World::StartComponents()
{
    // The size is read anew each time, so components that a Start enables are started in this same
    // pass. One listed twice still starts once, thanks to m_Started.
    for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* component = m_Unstarted[i].Get();
        if (component && component->m_Running && !std::exchange(component->m_Started, true))
            Attempt(*component, [&] { component->Start(); });
    }
    m_Unstarted.clear();
}

template <class Call>
void World::ForEachRunning(Call call)
{
    // Components enabled during the pass lie beyond the fixed count and wait for the next pass.
    for (std::size_t i = 0, count = m_Running.size(); i < count; ++i) {
        Component* component = m_Running[i].Get();
        if (component && component->m_Running && component->m_Started)
            Attempt(*component, [&] { call(*component); });
    }
}

void World::Update()
{
    ForEachRunning([](Component& component) { component.Update(); });
}

void World::LateUpdate()
{
    ForEachRunning([](Component& component) { component.LateUpdate(); });
}

void World::NotifyPause(bool paused)
{
    ForEachRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::FinishFrame()
{
    // Also handles what the goodbyes doom in turn, as the size is read anew.
    for (std::size_t i = 0; i < m_Doomed.size(); ++i) {
        if (const Ref<Node> node = m_Doomed[i].As<Node>())
            DestroyNow(*node);
        else if (const Ref<Component> component = m_Doomed[i].As<Component>())
            DestroyNow(*component);
    }
    m_Doomed.clear();

    std::erase_if(m_Running, [](const Ref<Component>& component) {
        // The assignment is intended: a component that no longer runs leaves the list and loses
        // its m_Listed mark, so enabling it later lists it again.
        return !component || !(component->m_Listed = component->m_Running);
    });
    // Destructors may bury more, so each batch is taken out before it is freed.
    while (!m_Graveyard.empty())
        std::exchange(m_Graveyard, {});
}

} // namespace lk
