/*
 * Reads one source value on behalf of the game's own reading code, checks it and writes its packed
 * form to `m_Packed`. The constructor puts down a default form, which is overwritten when a node,
 * an asset or a call is resolved. Nodes and calls go to the shared `links` list, and only an index
 * is left in their place. A pattern with '*' rewrites the source value itself into a list and
 * raises `hasExpandedPattern`; what was packed in that pass no longer matches the source, so it
 * has to be read again.
 */
#include "pack/scenes/SourceReader.h"

#include "engine/assets/PackedReader.h"
#include "engine/scene/Component.h"

#include <fmt/ranges.h>

namespace lk::pack {

using nlohmann::json;

// "Target.Method(argument)"
struct Call {
    // Splits at the first '(' and then at the last '.' before it, so "Hall/Door.Open(a.b)" gives
    // the target "Hall/Door", the method "Open" and the argument "a.b". Without a dot, `dot + 1`
    // wraps to 0 and the whole head is the method. Target and argument start as copies of
    // `source`, so errors about them can name its place.
    explicit Call(const Value& source)
    {
        const size_t open = source.Text().find('(');
        const std::string head = source.text.substr(0, open);
        const size_t dot = head.rfind('.');
        method = head.substr(dot + 1);
        if (dot != head.npos)
            (target = source).text = head.substr(0, dot);
        if (open == head.npos)
            return;
        if (!source.text.ends_with(')'))
            throw ContentError(source.where, "'{}' lacks its ')'", source.text);
        // Empty brackets leave the argument unset: "Open()" has 6 characters with '(' at 4, and 4
        // + 2 is not below 6.
        if (open + 2 < source.text.size())
            (argument = source).text = source.text.substr(open + 1, source.text.size() - open - 2);
    }

    Value target;
    std::string method;
    Value argument;
};

namespace {

// The text of a list that a pattern has turned into. It merges into a list around it.
constexpr std::string_view kExpanded = "*";

bool IsPattern(const Value& value)
{
    return value.Text().find('*') != std::string::npos;
}

json PackTarget(const Target& target)
{
    json packed = json::object({{"node", target.node->index}});
    if (target.component)
        packed["component"] = *target.component;
    return packed;
}

// The root is "/." whatever its name, so its child Door becomes "/./Door".
std::string PathFromRoot(const SceneNode& node)
{
    return node.parent ? PathFromRoot(*node.parent) + '/' + node.name : "/.";
}

// Fills in the component that has the method, unless it is the node's own.
const MethodInfo* FindMethod(Target& target, std::string_view name)
{
    const std::vector<SceneComponent>& components = target.node->components;
    if (target.component)
        return components[*target.component].type->FindMethod(name);
    for (size_t i = 0; i < components.size(); ++i) {
        if (const MethodInfo* method = components[i].type->FindMethod(name)) {
            target.component = i;
            return method;
        }
    }
    return ClassRegistry::Instance().Find(typeid(Node))->FindMethod(name);
}

Target NearestWithMethod(SceneNode& holder, std::string_view name)
{
    for (SceneNode* node = &holder; node; node = node->parent)
        if (Target target{node, {}}; FindMethod(target, name))
            return target;
    // No ancestor has the method either. PackCall then fails with the holder's name in the
    // message.
    return {&holder, {}};
}

} // namespace

// An unset value leaves `packed` as it was. The default form of a scalar is its source text, so
// bools and numbers stay text.
SourceReader::SourceReader(Value& value, json& packed, Context& context)
    : m_Value(value)
    , m_Packed(packed)
    , m_Context(context)
{
    if (value.IsList())
        packed = json::array();
    else if (value.IsMap())
        packed = json::object({{"", json::array()}});
    else if (value.IsScalar())
        packed = value.text;
}

std::string SourceReader::ReadColorText() const
{
    std::string hex = "#";
    // A channel of 0.5 gives 127.5, which is rounded to 128 and written as "80".
    for (const double channel : m_Context.content.pictures.Colors().Parse(m_Value))
        hex += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    m_Packed = hex;
    return hex;
}

void SourceReader::ForEachItem(const std::function<void(const DataReader&)>& visit) const
{
    if (!IsList() && !IsNull())
        Fail("expected a list");
    // An earlier pass may have been through, such as the one that checks ids.
    for (size_t i = 0; i < m_Value.items.size(); ++i) {
        json& packed = i < m_Packed.size() ? m_Packed[i] : m_Packed.emplace_back();
        // An earlier result is set aside, since the constructor of `item` would reset the slot to
        // its default form and lose, for example, a link index.
        json earlier = std::move(packed);
        const SourceReader item(m_Value.items[i], packed, m_Context);
        if (!earlier.is_null())
            packed = std::move(earlier);
        visit(item);
    }

    // Splicing waits until here because the readers above refer to elements of `m_Value.items`. If
    // b* has expanded, [a, b*] becomes [a, b1, b2], while `m_Packed` still holds two entries.
    std::vector<Value> entries;
    for (Value& item : m_Value.items) {
        if (item.IsList() && item.text == kExpanded)
            std::ranges::move(item.items, std::back_inserter(entries));
        else
            entries.push_back(std::move(item));
    }
    m_Value.items = std::move(entries);
}

void SourceReader::ForEachEntry(const std::function<void(std::string_view, const DataReader&)>& visit) const
{
    // Keys and values alternate in one array, which keeps the source order that a json object
    // would lose by sorting its keys.
    json entries = json::array();
    m_Value.Members();
    for (Value& member : m_Value.items) {
        json packed;
        try {
            visit(std::string(member.key), SourceReader(member, packed, m_Context));
        } catch (const ContentError& error) {
            // One bad member does not stop the others, and its entry is still written with
            // whatever was packed before the error. Exceptions of other types pass through.
            m_Context.report(error);
        }
        entries.push_back(member.key);
        entries.push_back(std::move(packed));
    }
    if (IsMap())
        m_Packed[""] = std::move(entries);
}

Ref<Node> SourceReader::ReadNode() const
{
    const std::vector<Target> targets = Resolve(m_Value, *m_Context.holder);
    // Kept for ReadPickedComponent, which has to be called on this same reader afterwards.
    m_Target = targets.front();
    Link(json::array({PackTarget(m_Target)}));
    if (IsPattern(m_Value)) {
        // Everything from '@' on is carried over to each path: "Door*@Image" may become
        // "/./Door1@Image" and "/./Door2@Image". Without '@' the start is clamped to the end of
        // the text, and `pick` is empty.
        const std::string pick = m_Value.text.substr(std::min(m_Value.text.find('@'), m_Value.text.size()));
        std::vector<Value> paths;
        for (const Target& target : targets)
            paths.push_back(Value::Scalar(PathFromRoot(*target.node) + pick, m_Value.where));
        BecomeList(std::move(paths));
    }
    return m_Context.nodes.at(m_Target.node->index);
}

Ref<Component> SourceReader::ReadPickedComponent() const
{
    if (!m_Target.component)
        return {};
    // Relies on the live node holding its components in the same order as the SceneNode, as one
    // index serves both.
    return m_Context.nodes.at(m_Target.node->index)->Components().at(*m_Target.component).get();
}

// Hands back no asset, only null; the result is the key left in `m_Packed`. A texture is requested
// as a sprite, and both are looked up among the pictures.
std::shared_ptr<void> SourceReader::ReadAsset(std::type_index type) const
{
    const AssetKind kind = AssetKindOfClass(type).value();
    const Content& content = m_Context.content;
    if (IsPattern(m_Value))
        BecomeList((kind == AssetKind::Prefab ? content.scenes.Names() : content.pictures.Names()).Expand(m_Value));
    else
        m_Packed = m_Context.need(kind == AssetKind::Texture ? AssetKind::Sprite : kind, FindAsset(kind)).key;
    return nullptr;
}

// A list is read item by item, each linking its own calls. One call may reach several targets, so
// a link holds an array. The result is empty because the calls are only written down here.
std::vector<Binding> SourceReader::ReadBindings(ArgumentKind offered) const
{
    if (IsNull() || IsList()) {
        ForEachItem([offered](const DataReader& item) { item.ReadBindings(offered); });
        return {};
    }
    const Call call(m_Value);
    json calls = json::array();
    for (const Target& target : call.target.IsSet() ? Resolve(call.target, *m_Context.holder)
                                                    : std::vector{NearestWithMethod(*m_Context.holder, call.method)})
        calls.push_back(PackCall(target, call, offered));
    Link(std::move(calls));
    return {};
}

json SourceReader::PackCall(Target target, const Call& call, ArgumentKind offered) const
{
    const MethodInfo* method = FindMethod(target, call.method);
    if (!method)
        Fail(fmt::format("unknown method '{}' of '{}'", call.method, target.node->name));
    json packed = PackTarget(target);
    packed["method"] = call.method;
    if (!call.argument.IsSet()) {
        // The argument may be left out if the method takes none, or takes the very kind that the
        // caller offers.
        if (method->argument != ArgumentKind::Nothing && method->argument != offered)
            Fail(fmt::format("'{}' needs an argument", call.method));
        return packed;
    }

    Value argument = call.argument;
    if (method->argument == ArgumentKind::Vector) {
        argument = Value::Empty(Value::Kind::List, m_Value.where);
        for (std::string& number : Split(call.argument.text, " ,"))
            argument.items.push_back(Value::Scalar(std::move(number), m_Value.where));
    }
    const SourceReader reader(argument, packed["argument"], m_Context);
    ReadArgument(method->argument, reader);
    reader.CheckId(method->id);
    return packed;
}

void SourceReader::CheckId(IdKind kind) const
{
    if (m_Value.text.empty())
        return;
    const TableIds& ids = m_Context.content.tables.ids;
    const auto require = [this](std::string_view noun, const auto&... sets) {
        if (!(sets.contains(m_Value.text) || ...))
            throw ContentError(m_Value.where, "unknown {} '{}'", noun, m_Value.text);
    };
    switch (kind) {
    case IdKind::Room:
        return require("room", ids.rooms);
    case IdKind::Item:
        return require("item", ids.items);
    case IdKind::Paragraph:
        return require("paragraph", ids.paragraphs, ids.conversations);
    case IdKind::Text:
        return require("text id", ids.texts);
    case IdKind::Sound:
        m_Context.content.sounds.Find(m_Value);
        break;
    case IdKind::Any:
        break;
    }
}

void SourceReader::Fail(std::string_view problem) const
{
    const Where key = m_Value.keyWhere;
    if (!m_Value.IsScalar())
        throw ContentError(key, "{}", problem);
    // A value from another file than its key is reported at its own place, with the place of the
    // key added in brackets.
    if (m_Value.where.file == key.file)
        throw ContentError(m_Value.where, "{}", problem);
    throw ContentError(m_Value.where, "{} (through {}:{})", problem, key.file->string(), key.line);
}

void SourceReader::Link(json targets) const
{
    m_Packed = m_Context.links.size();
    m_Context.links.push_back(std::move(targets));
}

void SourceReader::BecomeList(std::vector<Value> entries) const
{
    m_Value.kind = Value::Kind::List;
    // The marker lets ForEachItem tell this list from one written as a list in the source, which
    // stays nested.
    m_Value.text = kExpanded;
    m_Value.items = std::move(entries);
    m_Context.hasExpandedPattern = true;
}

const Definition& SourceReader::FindAsset(AssetKind kind) const
{
    const Content& content = m_Context.content;
    switch (kind) {
    case AssetKind::Sprite:
    case AssetKind::Texture:
        return content.pictures.Find(m_Value);
    case AssetKind::Prefab:
        return content.scenes.Find(m_Value);
    case AssetKind::AudioClip:
        return content.sounds.Find(m_Value);
    case AssetKind::TextAsset:
        return content.textNames.Find(m_Value);
    case AssetKind::Font:
        break;
    }
    Fail("fonts are chosen by family");
}

} // namespace lk::pack
