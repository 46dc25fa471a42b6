#pragma once

#include "engine/scene/Component.h"

#include <deque>

// Searching, switching and placing nodes. A component stands for its node wherever a node is asked for.
namespace lk {

namespace EngineExtensions {

// Both do nothing for none.
Ref<Node> SetActiveTry(Ref<Node> node, bool on);
void SetActive(Ref<Node> node, bool on);

template <std::derived_from<Component> T>
Ref<T> SetActiveTry(Ref<T> element, bool on)
{
    SetActive(element, on);
    return element;
}

template <class Result>
bool IsHit(const Result& result, const Result& failValue)
{
    if constexpr (std::is_pointer_v<Result> || requires { result.Get(); })
        return result && result != failValue;
    else
        return result != failValue;
}

// The first result of visit(node, parameter) that is neither none nor the fail value: level by level.
template <class Visit, class Parameter, class Result = std::invoke_result_t<Visit, Ref<Node>, Parameter>>
Result BFSVisit(Ref<Node> root, Visit visit, const Parameter& parameter, Result failValue = {})
{
    for (std::deque<Ref<Node>> queue{root}; !queue.empty(); queue.pop_front()) {
        if (Result result = visit(queue.front(), parameter); IsHit(result, failValue))
            return result;
        std::ranges::copy(queue.front()->Children(), std::back_inserter(queue));
    }
    return failValue;
}

// The same, each node before its children and those before its later siblings.
template <class Visit, class Parameter, class Result = std::invoke_result_t<Visit, Ref<Node>, Parameter>>
Result DFSVisit(Ref<Node> root, Visit visit, const Parameter& parameter, Result failValue = {})
{
    for (const Ref<Node>& node : root->Subtree(Search::IncludeInactive)) {
        if (Result result = visit(node, parameter); IsHit(result, failValue))
            return result;
    }
    return failValue;
}

// The shallowest match, the node itself included.
Ref<Node> FindChild_ByName(Ref<Node> node, std::string_view name);
Ref<Node> FindChild_ByTag(Ref<Node> node, std::string_view tag);
// The first match depth first, the node itself included.
Ref<Node> FindChildGameObjectByName(Ref<Node> node, std::string_view name);
// The first match depth first among the descendants, or among the children alone.
Ref<Node> GetChildByName(Ref<Node> node, std::string_view name, bool recursive = true, bool includeInactive = true);

// None for none; an error line for a node without the component.
template <class T>
Ref<T> RequireComponent(Ref<Node> node, bool reportError = true)
{
    const Ref<T> component = node ? node->GetComponent<T>() : nullptr;
    if (node && !component && reportError)
        LogError("Component is null, type = {}", TypeName<T>());
    return component;
}

template <class T>
Ref<T> FindComponent(Ref<Node> node, std::string_view path, bool reportError = true)
{
    const Ref<Node> found = node->Find(path);
    if (!found && reportError)
        LogError("Transform is null, name = {}", path);
    return RequireComponent<T>(found, reportError);
}

template <class T>
Ref<T> FindComponent_BFS(Ref<Node> node, std::string_view childName)
{
    return RequireComponent<T>(FindChild_ByName(node, childName));
}

template <class T>
Ref<T> FindComponent_DFS(Ref<Node> node, std::string_view childName)
{
    const Ref<Node> found = FindChildGameObjectByName(node, childName);
    if (!found)
        LogError("cann't find child transform {0} in {1}", childName, node->Name());
    return RequireComponent<T>(found);
}

// Appends one component for each node, descendants before their parent.
template <class T>
void GetChildren(Ref<Node> node, bool includeInactive, std::vector<Ref<T>>& list)
{
    if (!includeInactive && !node->IsActive())
        return;
    for (const Ref<Node>& child : node->Children())
        GetChildren(child, includeInactive, list);
    if (const Ref<T> component = node->GetComponent<T>())
        list.push_back(component);
}

// `recursive` picks the order of GetChildren; the descendants are searched either way.
template <class T>
std::vector<Ref<T>> FindComponentsInChildren(Ref<Node> node, bool recursive, bool includeInactive)
{
    if (!recursive)
        return node->GetComponentsInChildren<T>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
    std::vector<Ref<T>> list;
    GetChildren(node, includeInactive, list);
    return list;
}

template <class T>
Ref<T> GetComponentsInParent(Ref<Node> node)
{
    return node ? node->GetComponentInParent<T>() : nullptr;
}

void RemoveAllChild(Ref<Node> node, Ref<Node> exclude = {}, bool isImmediate = false);

void InitTransformLocal(Ref<Node> node);
// Leaves the rotation as it is, and does nothing for none.
void Reset(Ref<Node> node);
void SetPositionX(Ref<Node> node, float value);
void SetPositionY(Ref<Node> node, float value);
void SetPositionZ(Ref<Node> node, float value);
void SetLocalPositionX(Ref<Node> node, float value);
void SetLocalPositionY(Ref<Node> node, float value);
void SetLocalPositionZ(Ref<Node> node, float value);
void SetAnchoredPositionX(Ref<Node> node, float value);
void SetAnchoredPositionY(Ref<Node> node, float value);
void SetAnchoredPositionZero(Ref<Node> node);
Vec3 GetPositionZ_Zero(Ref<Node> node);

} // namespace EngineExtensions

namespace ExtendMethods {

void ToggleVisible(const std::vector<Ref<Node>>& nodes, bool visible);

template <std::derived_from<Component> T>
void ToggleVisible(const std::vector<Ref<T>>& elements, bool visible)
{
    for (const Ref<T>& element : elements) {
        if (element)
            element->SetActive(visible);
        else
            LogError("ToggleChildVisibleFail Null");
    }
}

template <class T>
Ref<T> GetOrAddComponent(Ref<Node> node)
{
    const Ref<T> component = node->GetComponent<T>();
    return component ? component : node->AddComponent<T>();
}

// Follows a path of names, making the missing nodes when asked to. After a failure the result is the root.
bool GetChild(Ref<Node> root, std::string_view path, bool createNew, Ref<Node>& result);

// The action may move or destroy the children.
void ForeachChild(Ref<Node> node, const std::function<void(Ref<Node>)>& action);
// Visits the descendants. Returning true skips the later siblings of a node, but not its children.
void ForeachAllSub(Ref<Node> node, const std::function<bool(Ref<Node>)>& visit);

std::string GetFullPath(Ref<Node> node, bool appendSlashAtLast);
// The path of the ancestors alone, at most the nearest hundred.
std::string GetFullPath_(Ref<Node> node);

// Centred on the world position, whatever the pivot.
Rect WorldRect(Ref<Node> node);
// allowInverse also accepts mirrored rectangles.
bool Overlaps(Ref<Node> a, Ref<Node> b, bool allowInverse = false);
bool Contains(const Rect& rect, const Rect& other, float shrink = 0);
Vec2 GetRandomWorldPoint(Ref<Node> node);
// For the bounds of a collider.
Vec2 GetRandomWorldPoint(const Rect& bounds);

} // namespace ExtendMethods

} // namespace lk
