#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

template <class T>
class Class;

// What stays the same when a node changes its parent.
enum class KeepPose { Local, World };

// Whether a search also looks at inactive nodes.
enum class Search { ActiveOnly, IncludeInactive };

// An object of the scene: a named rectangle (y up) with ordered children and ordered components.
//
// A destroyed node keeps its memory until the end of the frame, so a method may destroy its own
// object and run to its end.
class Node final : public Object {
    struct Key {};

public:
    static void Describe(Class<Node>& c);

    // An active node without components: the last child of the parent, or a root of the scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});

    Node(Key, std::string name);
    ~Node() override;

    // A copy of this subtree with the same local pose. Described fields are copied; references and event
    // targets that point inside the subtree point inside the copy.
    Ref<Node> Clone(Ref<Node> parent = {}) const;

    // At the end of the frame, or at once.
    void Destroy();
    void DestroyNow();
    // Whether Destroy was called on it or on an ancestor.
    bool IsBeingDestroyed() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    // "Root/Child/Name", for messages.
    std::string Path() const;

    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Ref<Node> Parent() const { return m_Parent; }
    // Makes it the last child of the parent, or a root. The parent it has already changes nothing.
    void SetParent(Ref<Node> parent, KeepPose keep = KeepPose::Local);
    // Also true for the node itself.
    bool IsUnder(Ref<Node> ancestor) const;

    // The live list: copy it before a loop that adds, moves or at once destroys children.
    const std::vector<Ref<Node>>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Ref<Node> Child(int index) const { return m_Children.at(index); }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // A child by name, or a descendant by a path such as "Bg/Logo"; active or not.
    Ref<Node> Find(std::string_view path) const;
    // This node and its descendants, depth first, each parent before its children.
    std::vector<Ref<Node>> Subtree(Search search = Search::ActiveOnly) const;

    // Components. T may be a base class or an interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // On an active node the component wakes before this returns.
    Ref<Component> AddComponent(std::unique_ptr<Component> component);

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        AddComponent(std::unique_ptr<Component>(std::move(component)));
        return added;
    }

    template <class T>
    Ref<T> GetComponent() const
    {
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            if (const Ref<T> found = ComponentAt(i).template As<T>())
                return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }

    // The three searches below start with this node.

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        for (const Ref<Node>& node : Subtree(search)) {
            if (const Ref<T> found = node->template GetComponent<T>())
                return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Ref<T>> all;
        for (const Ref<Node>& node : Subtree(search))
            node->Collect(all);
        return all;
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        const Ref<T> found = GetComponent<T>();
        return found || !m_Parent ? found : m_Parent->GetComponentInParent<T>();
    }

    // The rectangle. Anchors are shares of the parent's rectangle and the pivot a share of its own; all
    // three start at the centre. The anchored position leads from the anchors to the pivot.

    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);
    // What the size exceeds the span of the anchors by: the size itself when they meet in a point.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return Resolved().size; }
    void SetSize(Vec2 size);
    // In its own space, whose origin is the pivot.
    Rect LocalRect() const;
    // The upright box around its four corners.
    Rect WorldBounds() const;

    // The pose. Angles are degrees about x, y and z, applied in the order z, x, y; they read back within [0, 360).

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalAngles() const { return m_Angles; }
    void SetLocalAngles(Vec3 angles);
    // The counter-clockwise turn in the plane of the screen.
    float Angle() const { return m_Angles.z; }
    void SetAngle(float degrees) { SetLocalAngles({m_Angles.x, m_Angles.y, degrees}); }
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    void SetWorldPosition(Vec3 position);
    Vec3 WorldAngles() const;
    void SetWorldAngles(Vec3 angles);
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const { return Resolved().world; }
    Vec3 LocalToWorld(Vec2 local) const;
    // The point of its own plane that is seen at the world point; none when it is scaled flat or seen edge on.
    std::optional<Vec2> WorldToLocal(Vec2 world) const;

    // Changes whenever the world matrix or the rectangle may have, so that meshes can be kept.
    std::uint32_t PoseVersion() const { return Resolved().version; }

private:
    friend class World;

    struct Pose {
        Mat4 world{1};
        Vec2 size{0};
        std::uint32_t version = 0;
        bool stale = true;
    };

    const Pose& Resolved() const
    {
        if (m_Pose.stale)
            Resolve();
        return m_Pose;
    }
    void Resolve() const;
    void InvalidatePose();
    template <class T>
    void ChangePose(T& field, const T& value);
    Vec2 AnchorPoint() const;

    std::vector<Ref<Node>>& Siblings() const;
    Ref<Component> ComponentAt(std::size_t index) const;

    template <class T>
    void Collect(std::vector<Ref<T>>& all) const
    {
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            if (const Ref<T> found = ComponentAt(i).template As<T>())
                all.push_back(found);
        }
    }

    std::string m_Name;
    std::string m_Tag;
    Node* m_Parent = nullptr;
    std::vector<Ref<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::size_t m_Slot = 0;

    bool m_Active = true;
    bool m_ActiveInHierarchy = true;
    bool m_Doomed = false;
    bool m_Dying = false;
    bool m_KeptAcrossScenes = false;

    Vec2 m_AnchoredPosition{0};
    float m_Depth = 0;
    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_SizeDelta{0};
    Vec3 m_Angles{0};
    Vec3 m_Scale{1};
    mutable Pose m_Pose;
};

} // namespace lk
