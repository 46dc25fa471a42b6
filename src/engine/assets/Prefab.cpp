/*
 * Builds live copies of a packed scene from JSON that is parsed once. Instantiate works in two
 * passes: CreateNodes makes the tree with its components, then ReadFields fills them in, so that
 * links can reach nodes later in the list. The root stays inactive during both and gets its
 * authored state last.
 */
#include "engine/assets/Prefab.h"

#include "engine/assets/PackedReader.h"
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

namespace lk {

using nlohmann::json;

namespace {

// Packed as sixteen numbers in this fixed order; a shorter list throws.
void SetPose(Node& node, const json& packed)
{
    auto pose = packed.get<std::array<float, 16>>();
    node.SetAnchors({pose[0], pose[1]}, {pose[2], pose[3]});
    node.SetPivot({pose[4], pose[5]});
    node.SetSizeDelta({pose[6], pose[7]});
    node.SetAnchoredPosition({pose[8], pose[9]});
    node.SetLocalAngles({pose[10], pose[11], pose[12]});
    node.SetLocalScale({pose[13], pose[14], pose[15]});
}

const ClassInfo& ClassOf(const json& component)
{
    const auto& name = component.at("class").get_ref<const std::string&>();
    const ClassInfo* info = ClassRegistry::Instance().Find(name);
    // A class registered without a create function cannot be made from data, and counts as unknown
    // too.
    if (!info || !info->create)
        throw std::runtime_error("unknown class '" + name + "'");
    return *info;
}

// The root is left inactive, so that nothing wakes yet.
void CreateNodes(const json& packedNodes, Ref<Node> parent, std::vector<Ref<Node>>& nodes)
{
    for (const json& packed : packedNodes) {
        const bool isRoot = nodes.empty();
        // A parent must stand earlier in the list than its children: the third node may name
        // parent 0 or 1, but 2 would be itself, not yet added, and throws.
        Node& node = *nodes.emplace_back(
            Node::Create(packed.at("name"), isRoot ? parent : nodes.at(packed.at("parent").get<size_t>())));
        node.SetActive(!isRoot && packed.at("active"));
        node.SetTag(packed.value("tag", ""));
        SetPose(node, packed.at("pose"));
        for (const json& component : packed.at("components"))
            node.AddComponent(ClassOf(component).create());
    }
}

void ReadFields(const json& packedNodes, const PackedReader::Context& context)
{
    for (size_t n = 0; n < context.nodes.size(); ++n) {
        const json& components = packedNodes.at(n).at("components");
        for (size_t c = 0; c < components.size(); ++c) {
            const ClassInfo& info = ClassOf(components[c]);
            // Matched by position, so Components() must keep the order in which CreateNodes added
            // them.
            Object* component = context.nodes[n]->Components().at(c).get();
            info.Read(component, PackedReader(components[c].at("fields"), context, info.name));
        }
    }
}

} // namespace

Prefab::Prefab(std::string name, std::string_view packed, std::shared_ptr<Bundle> bundle)
    : m_Name(std::move(name))
    , m_Packed(std::make_unique<json>(json::parse(packed)))
    , m_Bundle(std::move(bundle))
{
}

Prefab::~Prefab() = default;

Ref<Node> Prefab::Instantiate(Ref<Node> parent) const
{
    std::vector<Ref<Node>> nodes;
    bool isActive = false;
    try {
        const json& packedNodes = m_Packed->at("nodes");
        // Throws on an empty node list, so front() at the end has a root to return.
        isActive = packedNodes.at(0).at("active");
        CreateNodes(packedNodes, parent, nodes);
        ReadFields(packedNodes, {nodes, m_Packed->at("links"), *m_Bundle});
    } catch (const std::exception& error) {
        LogError("Cannot instantiate '{}': {}", m_Name, error.what());
        // Removes the half-built copy. The list is still empty if the failure came before the root
        // was made.
        if (!nodes.empty())
            nodes.front()->DestroyNow();
        return {};
    }
    nodes.front()->SetActive(isActive);
    return nodes.front();
}

} // namespace lk
