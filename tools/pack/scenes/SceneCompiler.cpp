/*
 * Packs an expanded scene as JSON by reading its fields into real components. CompileScene builds
 * a live copy of the tree, packs each source node against its live counterpart, then destroys the
 * copy. The `index` of a node ties the two together, so the indices must match the order of
 * Subtree, as Expand leaves them.
 */
#include "pack/scenes/SceneCompiler.h"

#include "engine/scene/Component.h"
#include "pack/scenes/Pose.h"

namespace lk::pack {

using nlohmann::json;

namespace {

// The root is inactive, so that no game code runs but constructors and the readers of fields.
std::vector<Ref<Node>> CreateSleepingCopy(const std::vector<SceneNode*>& sources)
{
    std::vector<Ref<Node>> nodes;
    for (const SceneNode* source : sources) {
        // Parents precede children in `sources`, so the parent's live node is already in the list
        // at its index.
        Node& node =
            *nodes.emplace_back(Node::Create(source->name, source->parent ? nodes[source->parent->index] : nullptr));
        node.SetActive(source->parent != nullptr);
        for (const SceneComponent& component : source->components)
            node.AddComponent(component.type->create());
    }
    return nodes;
}

json PackComponent(SceneComponent& source, Object& component, SourceReader::Context& context)
{
    json packed = json::object({{"class", source.type->name}});
    // Reads the same component again for as long as a pass reports an expanded pattern. The flag
    // has to be cleared first, or the loop would not end.
    do {
        context.hasExpandedPattern = false;
        source.type->Read(&component, SourceReader(source.fields, packed["fields"], context));
    } while (context.hasExpandedPattern);
    return packed;
}

json PackNode(SceneNode& source, SourceReader::Context& context)
{
    json packed = json::object();
    const Value* name = source.properties.Find("name");
    const Value* active = source.properties.Find("active");
    packed["name"] = name ? name->Text() : source.name;
    // A missing or unset "active" means true.
    packed["active"] = !active || !active->IsSet() || active->ToBool();
    if (source.parent)
        packed["parent"] = source.parent->index;
    if (const Value* tag = source.properties.Find("tag"))
        packed["tag"] = tag->Text();

    context.holder = &source;
    json& components = packed["components"] = json::array();
    // Position i is the same component on both sides, because the live ones were added in source
    // order.
    for (size_t i = 0; i < source.components.size(); ++i)
        components.push_back(
            PackComponent(source.components[i], *context.nodes[source.index]->Components().at(i), context));
    packed["pose"] = PoseOf(source, context.content.pictures);
    return packed;
}

} // namespace

std::string CompileScene(SceneNode& root, SourceReader::Context context)
{
    const std::vector<SceneNode*> sources = root.Subtree();
    context.nodes = CreateSleepingCopy(sources);
    json packed = json::object();
    for (SceneNode* source : sources) {
        // Caught per node, so that one run reports mistakes from several nodes.
        try {
            packed["nodes"].push_back(PackNode(*source, context));
        } catch (const std::exception& error) {
            context.report(error);
        }
    }
    context.nodes.front()->DestroyNow();
    packed["links"] = std::move(context.links);
    return packed.dump();
}

} // namespace lk::pack
