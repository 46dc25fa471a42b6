/*
 * Turns the field and method lists that Describe collects into loading, cloning and method
 * binding. ClassInfo::Read finds the FieldInfo for each key, lets its typed function fill the
 * member, and then checks the ids. A class keeps its base as a type and looks it up in the
 * registry on use, so a base may be registered later, but before the first lookup that reaches it.
 * Bind pairs a method name with a component or the node, and Binding::Invoke makes the call.
 */
#include "engine/scene/reflection/Reflection.h"

#include "engine/scene/Component.h"

#include <algorithm>
#include <stdexcept>

namespace lk {

namespace {

// Goes down through nested lists to the single values. Null and maps are passed over.
void CheckIds(const DataReader& data, IdKind kind)
{
    if (data.IsList())
        data.ForEachItem([kind](const DataReader& item) { CheckIds(item, kind); });
    else if (!data.IsNull() && !data.IsMap())
        data.CheckId(kind);
}

void ReadField(const FieldInfo& field, void* object, const DataReader& data)
{
    field.read(object, field.member, data);
    if (field.id != IdKind::Any)
        CheckIds(data, field.id);
}

} // namespace

void Binding::Invoke(const Argument& offered) const
{
    // An argument stored in the binding wins over the offered one; monostate means that none was
    // stored.
    if (target && method)
        method->invoke(*target, std::holds_alternative<std::monostate>(argument) ? offered : argument);
}

const ClassInfo* ClassInfo::Base() const
{
    if (!base)
        return nullptr;
    if (const ClassInfo* info = ClassRegistry::Instance().Find(*base))
        return info;
    throw std::logic_error(fmt::format("The base class of {} is not registered", name));
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const
{
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found != fields.end() ? &*found : base ? Base()->FindField(fieldName) : nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const
{
    const auto found = std::ranges::find(methods, methodName, &MethodInfo::name);
    return found != methods.end() ? &*found : base ? Base()->FindMethod(methodName) : nullptr;
}

void ClassInfo::Read(void* object, const DataReader& data) const
{
    if (data.IsNull())
        return;

    // The empty key stands for the shorthand field.
    const auto readEntry = [&](std::string_view key, const DataReader& value) {
        // The default is the class's own first field, not an inherited one. A class without fields
        // of its own looks up the empty key as it stands.
        if (key.empty() && !fields.empty())
            key = shorthand.empty() ? fields.front().name : shorthand;
        const FieldInfo* field = FindField(key);
        if (!field)
            value.Fail(fmt::format("{} has no field '{}'", name, key));
        ReadField(*field, object, value);
    };
    if (data.IsMap())
        data.ForEachEntry(readEntry);
    else
        readEntry("", data);
}

void ClassInfo::Copy(void* to, const void* from, const CloneMap& clones) const
{
    for (const ClassInfo* info = this; info; info = info->Base()) {
        // Goes by FieldInfo and not by name, so a base field hidden by a derived one is still
        // copied.
        for (const FieldInfo& field : info->fields)
            field.copy(to, from, field.member, clones);
    }
}

ClassRegistry::ClassRegistry()
{
    Add(typeid(Node), DescriptionOf<Node>());
    Add(typeid(Component), DescriptionOf<Component>());
}

ClassRegistry& ClassRegistry::Instance()
{
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::Add(const std::type_info& type, ClassInfo info)
{
    // The name index points into m_ByType, whose elements stay put when the table grows. A type
    // added twice keeps its first description.
    const ClassInfo& added = m_ByType.try_emplace(type, std::move(info)).first->second;
    if (m_ByName.try_emplace(added.name, &added).first->second != &added)
        throw std::logic_error(fmt::format("Two classes are named {}", added.name));
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const
{
    const auto found = m_ByName.find(name);
    return found != m_ByName.end() ? found->second : nullptr;
}

const ClassInfo* ClassRegistry::Find(const std::type_info& type) const
{
    const auto found = m_ByType.find(type);
    return found != m_ByType.end() ? &found->second : nullptr;
}

std::optional<Binding> ClassRegistry::Bind(Ref<Node> node, std::string_view method) const
{
    std::vector<Ref<Object>> targets;
    for (const auto& component : node->Components())
        targets.emplace_back(component.get());
    targets.push_back(node);

    for (const Ref<Object>& target : targets) {
        const Object& object = *target;
        // Looks up the target's dynamic type. A class that is not registered itself is skipped,
        // even if its base is.
        const ClassInfo* info = Find(typeid(object));
        if (const MethodInfo* found = info ? info->FindMethod(method) : nullptr)
            return Binding{.target = target, .method = found};
    }
    return std::nullopt;
}

} // namespace lk
