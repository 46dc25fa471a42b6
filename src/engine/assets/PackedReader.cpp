/*
 * Turns the JSON of a packed prefab into the values that components ask for through DataReader.
 * Numbers, bools and asset keys arrive as strings, while nodes, components and bindings arrive as
 * an index into the shared link table, whose records name a node and perhaps a component by
 * position. Lists and maps hand the visitor a fresh reader over the same context for each element.
 * Fail and the checked lookups throw, and Prefab::Instantiate catches that for the whole copy.
 */
#include "engine/assets/PackedReader.h"

#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace lk {

using nlohmann::json;

namespace {

// The whole text must be one finite number: "1.5" gives 1.5, while "1.5px", "inf" and "1e999" give
// none. from_chars ignores the locale.
std::optional<double> ToNumber(const json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isNumber = error == std::errc{} && end == text.data() + text.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

template <class T>
Argument ReadAs(const DataReader& data)
{
    T value{};
    ReadValue(value, data);
    return Argument(std::in_place_type<T>, std::move(value));
}

} // namespace

bool PackedReader::IsNull() const
{
    return m_Value.is_null();
}

bool PackedReader::IsList() const
{
    return m_Value.is_array();
}

bool PackedReader::IsMap() const
{
    return m_Value.is_object();
}

bool PackedReader::IsNumber() const
{
    return ToNumber(m_Value).has_value();
}

bool PackedReader::ReadBool() const
{
    return ReadText() == "true";
}

double PackedReader::ReadNumber() const
{
    const std::optional<double> number = ToNumber(m_Value);
    if (!number)
        Fail("not a number");
    return *number;
}

std::string PackedReader::ReadText() const
{
    return IsNull() ? "" : m_Value.get<std::string>();
}

void PackedReader::ForEachItem(const std::function<void(const DataReader&)>& visit) const
{
    // Items keep the key of their list, so a failure inside one names the list. Null visits
    // nothing.
    for (const json& item : m_Value)
        visit(PackedReader(item, m_Context, m_Key));
}

void PackedReader::ForEachEntry(const std::function<void(std::string_view, const DataReader&)>& visit) const
{
    if (IsNull())
        return;
    // The entries lie in one flat list, keys and values in turn: [a, 1, b, 2] visits a with 1,
    // then b with 2. A last key without a value throws.
    const json& entries = m_Value.at("");
    for (size_t i = 0; i < entries.size(); i += 2) {
        const auto& key = entries.at(i).get_ref<const std::string&>();
        visit(key, PackedReader(entries.at(i + 1), m_Context, key));
    }
}

Ref<Node> PackedReader::ReadNode() const
{
    return NodeOf(Targets().at(0));
}

Ref<Component> PackedReader::ReadPickedComponent() const
{
    return ComponentOf(Targets().at(0));
}

std::shared_ptr<void> PackedReader::ReadAsset(std::type_index type) const
{
    return m_Context.bundle.LoadByKey(AssetKindOfClass(type).value(), ReadText());
}

std::vector<Binding> PackedReader::ReadBindings(ArgumentKind offered) const
{
    std::vector<Binding> bindings;
    if (IsList())
        ForEachItem([&](const DataReader& item) {
            // Each item is read as bindings of its own and joined in order, so a link of two calls
            // and a link of one give three bindings.
            std::ranges::move(item.ReadBindings(offered), std::back_inserter(bindings));
        });
    else if (!IsNull())
        for (const json& call : Targets())
            bindings.push_back(Bind(call));
    return bindings;
}

void PackedReader::Fail(std::string_view problem) const
{
    throw std::runtime_error(fmt::format("{}: {}", m_Key, problem));
}

const json& PackedReader::Targets() const
{
    // A link index is a real JSON number, unlike the numbers that ToNumber reads, so a string here
    // throws.
    return m_Context.links.at(m_Value.get<size_t>());
}

Ref<Node> PackedReader::NodeOf(const json& target) const
{
    return m_Context.nodes.at(target.at("node").get<size_t>());
}

Ref<Component> PackedReader::ComponentOf(const json& target) const
{
    const auto index = target.find("component");
    // Without an index the record means the node itself, and Bind then takes the node as its
    // target.
    return index == target.end() ? nullptr : NodeOf(target)->Components().at(index->get<size_t>()).get();
}

Binding PackedReader::Bind(const json& call) const
{
    const Ref<Component> component = ComponentOf(call);
    Object& target = component ? static_cast<Object&>(*component) : *NodeOf(call);
    const std::string name = call.at("method");
    // typeid gives the class that the object really has, so the methods of the derived class are
    // searched.
    const MethodInfo* method = ClassRegistry::Instance().Find(typeid(target))->FindMethod(name);
    if (!method)
        Fail("unknown method '" + name + "'");

    Binding binding{&target, method, {}};
    if (const auto argument = call.find("argument"); argument != call.end())
        binding.argument = ReadArgument(method->argument, PackedReader(*argument, m_Context, m_Key));
    return binding;
}

Argument ReadArgument(ArgumentKind kind, const DataReader& data)
{
    switch (kind) {
    case ArgumentKind::Bool:
        return ReadAs<bool>(data);
    case ArgumentKind::Int:
        return ReadAs<int>(data);
    case ArgumentKind::Float:
        return ReadAs<float>(data);
    case ArgumentKind::Text:
        return ReadAs<std::string>(data);
    case ArgumentKind::Vector:
        return ReadAs<Vec2>(data);
    case ArgumentKind::Node:
        return ReadAs<Ref<Node>>(data);
    case ArgumentKind::Nothing:
        break;
    }
    // An argument given to a method of kind Nothing ends here. Fail does not return, so this path
    // needs no value.
    data.Fail("the method takes no argument");
}

} // namespace lk
