#include "core/extensions/SceneExtensions.h"

#include "core/Log.h"
#include "core/extensions/TextExtensions.h"
#include "engine/base/Random.h"

namespace lk {

namespace {

Ref<Node> IfNamed(Ref<Node> node, std::string_view name)
{
    return node->Name() == name ? node : nullptr;
}

template <class Vector>
Vector With(Vector vector, float Vector::* axis, float value)
{
    vector.*axis = value;
    return vector;
}

Rect Upright(const Rect& rect)
{
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

} // namespace

namespace EngineExtensions {

Ref<Node> SetActiveTry(Ref<Node> node, bool on)
{
    SetActive(node, on);
    return node;
}

void SetActive(Ref<Node> node, bool on)
{
    if (node && node->IsActive() != on)
        node->SetActive(on);
}

Ref<Node> FindChild_ByName(Ref<Node> node, std::string_view name)
{
    return BFSVisit(node, IfNamed, name);
}

Ref<Node> FindChild_ByTag(Ref<Node> node, std::string_view tag)
{
    return BFSVisit(
        node, [](Ref<Node> each, std::string_view wanted) { return each->Tag() == wanted ? each : nullptr; }, tag);
}

Ref<Node> FindChildGameObjectByName(Ref<Node> node, std::string_view name)
{
    return DFSVisit(node, IfNamed, name);
}

Ref<Node> GetChildByName(Ref<Node> node, std::string_view name, bool recursive, bool includeInactive)
{
    for (const Ref<Node>& child : node->Children()) {
        if (!includeInactive && !child->IsActive())
            continue;
        if (child->Name() == name)
            return child;
        if (const Ref<Node> found = recursive ? GetChildByName(child, name, true, includeInactive) : nullptr)
            return found;
    }
    return {};
}

void RemoveAllChild(Ref<Node> node, Ref<Node> exclude, bool isImmediate)
{
    const std::vector<Ref<Node>> children(node->Children().rbegin(), node->Children().rend());
    for (const Ref<Node>& child : children) {
        if (child && child != exclude)
            isImmediate ? child->DestroyNow() : child->Destroy();
    }
}

void InitTransformLocal(Ref<Node> node)
{
    node->SetLocalAngles(Vec3(0));
    Reset(node);
}

void Reset(Ref<Node> node)
{
    if (!node)
        return;
    node->SetLocalPosition(Vec3(0));
    node->SetLocalScale(Vec3(1));
}

void SetPositionX(Ref<Node> node, float value)
{
    node->SetWorldPosition(With(node->WorldPosition(), &Vec3::x, value));
}

void SetPositionY(Ref<Node> node, float value)
{
    node->SetWorldPosition(With(node->WorldPosition(), &Vec3::y, value));
}

void SetPositionZ(Ref<Node> node, float value)
{
    node->SetWorldPosition(With(node->WorldPosition(), &Vec3::z, value));
}

void SetLocalPositionX(Ref<Node> node, float value)
{
    node->SetLocalPosition(With(node->LocalPosition(), &Vec3::x, value));
}

void SetLocalPositionY(Ref<Node> node, float value)
{
    node->SetLocalPosition(With(node->LocalPosition(), &Vec3::y, value));
}

void SetLocalPositionZ(Ref<Node> node, float value)
{
    node->SetLocalPosition(With(node->LocalPosition(), &Vec3::z, value));
}

void SetAnchoredPositionX(Ref<Node> node, float value)
{
    node->SetAnchoredPosition(With(node->AnchoredPosition(), &Vec2::x, value));
}

void SetAnchoredPositionY(Ref<Node> node, float value)
{
    node->SetAnchoredPosition(With(node->AnchoredPosition(), &Vec2::y, value));
}

void SetAnchoredPositionZero(Ref<Node> node)
{
    if (node)
        node->SetAnchoredPosition(Vec2(0));
}

Vec3 GetPositionZ_Zero(Ref<Node> node)
{
    return {Vec2(node->WorldPosition()), 0};
}

} // namespace EngineExtensions

namespace ExtendMethods {

void ToggleVisible(const std::vector<Ref<Node>>& nodes, bool visible)
{
    for (const Ref<Node>& node : nodes) {
        if (node)
            node->SetActive(visible);
        else
            Log::e("ToggleChildVisibleFailNull");
    }
}

bool GetChild(Ref<Node> root, std::string_view path, bool createNew, Ref<Node>& result)
{
    result = root;
    if (!root || path.empty())
        return false;

    Ref<Node> parent = root;
    for (const std::string& name : Split(path, '/')) {
        const Ref<Node> child = EngineExtensions::GetChildByName(parent, name, false);
        if (!child && !createNew)
            return false;
        parent = child ? child : Node::Create(name, parent);
    }
    result = parent;
    return true;
}

void ForeachChild(Ref<Node> node, const std::function<void(Ref<Node>)>& action)
{
    if (node && action)
        std::ranges::for_each(std::vector(node->Children()), action);
}

void ForeachAllSub(Ref<Node> node, const std::function<bool(Ref<Node>)>& visit)
{
    if (!node)
        return LogError("ForeachAllSub-NoParent");
    if (!visit)
        return LogError("ForeachAllSub-NoSetter");
    if (node->Children().empty())
        return LogError("ForeachAllSub-NoChild");

    for (std::vector<Ref<Node>> stack{node}; !stack.empty();) {
        const std::vector<Ref<Node>> children = stack.back()->Children();
        stack.pop_back();
        for (const Ref<Node>& child : children) {
            stack.push_back(child);
            if (visit(child))
                break;
        }
    }
}

std::string GetFullPath(Ref<Node> node, bool appendSlashAtLast)
{
    const std::string path = node->Path() + '/';
    return appendSlashAtLast ? path : path.substr(0, path.find_last_not_of('/') + 1);
}

std::string GetFullPath_(Ref<Node> node)
{
    constexpr std::size_t kMaxAncestors = 100;
    std::deque<std::string_view> names;
    for (node = node->Parent(); node && names.size() < kMaxAncestors; node = node->Parent())
        names.push_front(node->Name());
    return fmt::to_string(fmt::join(names, "/"));
}

Rect WorldRect(Ref<Node> node)
{
    return Rect::Around(node->WorldPosition(), node->SizeDelta() * Vec2(node->WorldScale()));
}

bool Overlaps(Ref<Node> a, Ref<Node> b, bool allowInverse)
{
    return allowInverse ? Upright(WorldRect(a)).Overlaps(Upright(WorldRect(b))) : WorldRect(a).Overlaps(WorldRect(b));
}

bool Contains(const Rect& rect, const Rect& other, float shrink)
{
    return rect.Contains(other.min + shrink) && rect.Contains(other.max - shrink);
}

Vec2 GetRandomWorldPoint(Ref<Node> node)
{
    const Rect local = node->LocalRect();
    return GetRandomWorldPoint(Upright({node->LocalToWorld(local.min), node->LocalToWorld(local.max)}));
}

Vec2 GetRandomWorldPoint(const Rect& bounds)
{
    return {Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y)};
}

} // namespace ExtendMethods

} // namespace lk
