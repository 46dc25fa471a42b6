/*
 * Keeps the scene's tree: parent links, the ordered lists of children, the components on each
 * node, and copying of whole subtrees. A node's place is stored twice, as its parent pointer and
 * as an entry in the list that Siblings returns, and SetParent changes both together. Changes that
 * can affect whether components run are handed to the World, through RefreshActivity for nodes and
 * Reconcile for a single component. Destruction is handed to the World as well.
 */
#include "engine/scene/Node.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace lk {

namespace {

void AppendSubtree(const Node& node, Search search, std::vector<Ref<Node>>& nodes)
{
    nodes.emplace_back(const_cast<Node*>(&node));
    for (const Ref<Node>& child : node.Children()) {
        // An inactive child is left out together with everything below it, even descendants whose
        // own flag is set.
        if (search == Search::IncludeInactive || child->IsActive())
            AppendSubtree(*child, search, nodes);
    }
}

const ClassInfo& ClassToClone(const Component& component)
{
    // typeid on the reference yields the component's actual class, so a derived component is not
    // cloned as its base.
    const ClassInfo* info = ClassRegistry::Instance().Find(typeid(component));
    if (!info || !info->create)
        throw std::logic_error(fmt::format("Cannot clone {}: its class {} is not registered",
                                           component.GetNode().Path(), typeid(component).name()));
    return *info;
}

} // namespace

void Node::Describe(Class<Node>& c)
{
    c.Method("SetActive", &Node::SetActive);
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent)
{
    const Ref<Node> node = World::Instance().Adopt(std::make_unique<Node>(Key(), std::move(name)));
    node->SetParent(parent);
    return node;
}

Node::Node(Key, std::string name)
    : m_Name(std::move(name))
{
}

// Defined here because destroying the component list needs Component to be a complete type.
Node::~Node() = default;

Ref<Node> Node::Clone(Ref<Node> parent) const
{
    // The list is taken before any copy exists, and it holds each parent before its children, so
    // the parent's copy is already in the map when a child asks for it.
    const std::vector<Ref<Node>> sources = Subtree(Search::IncludeInactive);
    CloneMap clones;
    Ref<Node> root;

    // The copy stays inactive until it is whole, so that nothing wakes early.
    for (const Ref<Node>& source : sources) {
        const Ref<Node> copy = Create(source->m_Name, root ? clones.Translate(source->m_Parent).As<Node>() : nullptr);
        // The first copy, the root, is made inactive; the others take their source's own flag at
        // once, since the inactive root holds them back.
        copy->SetActive(root && source->m_Active);
        copy->m_Tag = source->m_Tag;
        copy->SetAnchors(source->m_AnchorMin, source->m_AnchorMax);
        copy->m_AnchoredPosition = source->m_AnchoredPosition;
        copy->m_Depth = source->m_Depth;
        copy->m_Pivot = source->m_Pivot;
        copy->m_SizeDelta = source->m_SizeDelta;
        copy->m_Angles = source->m_Angles;
        copy->m_Scale = source->m_Scale;
        clones.Add(*source, *copy);
        for (const auto& component : source->m_Components)
            clones.Add(*component, *copy->AddComponent(ClassToClone(*component).create()));
        if (!root)
            root = copy;
    }
    // Fields are copied in a second pass because a reference may point to any node or component of
    // the subtree, and each must have its clone in the map first.
    for (const Ref<Node>& source : sources) {
        for (const auto& component : source->m_Components) {
            Object* from = component.get();
            ClassToClone(*component).Copy(clones.Translate(from).Get(), from, clones);
        }
    }

    // The parent is set before the root is activated, so components wake in their final place in
    // the tree.
    root->SetParent(parent);
    root->SetActive(m_Active);
    return root;
}

void Node::Destroy()
{
    // The exchange lets only the first call through, so repeated calls queue the node once.
    if (!std::exchange(m_Doomed, true))
        World::Instance().DestroyLater(this);
}

void Node::DestroyNow()
{
    World::Instance().DestroyNow(*this);
}

bool Node::IsBeingDestroyed() const
{
    return m_Doomed || m_Dying || (m_Parent && m_Parent->IsBeingDestroyed());
}

std::string Node::Path() const
{
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetActive(bool active)
{
    if (active != std::exchange(m_Active, active))
        World::Instance().RefreshActivity(*this);
}

void Node::SetParent(Ref<Node> parent, KeepPose keep)
{
    if (m_Dying || parent == m_Parent)
        return;
    // IsUnder is true for the node itself too, so this refuses both a node as its own parent and
    // any cycle through a descendant.
    if (parent && parent->IsUnder(this))
        throw std::logic_error(fmt::format("{} cannot become a child of its own subtree", Path()));

    const auto attach = [&] {
        // Siblings depends on m_Parent: the node must leave the old list before the pointer
        // changes and join the new one after it.
        std::erase(Siblings(), this);
        m_Parent = parent.Get();
        Siblings().emplace_back(this);
        InvalidatePose();
    };
    if (keep == KeepPose::Local) {
        attach();
    } else {
        // The world pose has to be read before attaching, as it is derived from the old parent.
        const Vec3 position = WorldPosition();
        const Vec3 angles = WorldAngles();
        Vec3 scale = WorldScale();
        attach();
        const Vec3 inherited = m_Parent ? m_Parent->WorldScale() : Vec3(1);
        // The local scale is the world scale divided by the new parent's: 2 under a parent of 4
        // becomes 0.5. On an axis where the parent's scale is 0 no value would do, so the old
        // local scale stays.
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = inherited[axis] != 0 ? scale[axis] / inherited[axis] : m_Scale[axis];
        SetLocalScale(scale);
        SetWorldAngles(angles);
        SetWorldPosition(position);
    }
    World::Instance().RefreshActivity(*this);
}

bool Node::IsUnder(Ref<Node> ancestor) const
{
    return ancestor == this || (m_Parent && m_Parent->IsUnder(ancestor));
}

std::vector<Ref<Node>>& Node::Siblings() const
{
    return m_Parent ? m_Parent->m_Children : World::Instance().Roots();
}

int Node::SiblingIndex() const
{
    return static_cast<int>(std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index)
{
    std::vector<Ref<Node>>& siblings = Siblings();
    // The node is taken out first, so the index counts among the others: in A B C D, moving A to 2
    // gives B C A D. Clamping uses the shortened list, which is why SetAsLastSibling may pass the
    // full count.
    if (std::erase(siblings, this) > 0)
        siblings.emplace(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Ref<Node> Node::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const Ref<Node>& child : m_Children) {
        // For "Bg/Logo" this compares with "Bg" and then searches that child for "Logo". The first
        // child with a matching name decides; a later one of the same name is not tried.
        if (child->m_Name == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return {};
}

std::vector<Ref<Node>> Node::Subtree(Search search) const
{
    std::vector<Ref<Node>> nodes;
    // Only the node's own flag is checked here, not its ancestors', so an active node under an
    // inactive parent still yields its subtree.
    if (IsAlive() && (search == Search::IncludeInactive || m_Active))
        AppendSubtree(*this, search, nodes);
    return nodes;
}

Ref<Component> Node::AddComponent(std::unique_ptr<Component> component)
{
    if (m_Dying)
        throw std::logic_error(fmt::format("{} is destroyed and takes no more components", Path()));
    const Ref<Component> added = m_Components.emplace_back(std::move(component)).get();
    // The node must be set before Reconcile, which may wake the component, and waking code may
    // call GetNode.
    added->m_Node = this;
    World::Instance().Reconcile(*added);
    return added;
}

Ref<Component> Node::ComponentAt(std::size_t index) const
{
    return m_Components[index].get();
}

} // namespace lk
