#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/reflection/DataReader.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace lk {

// Which object of a clone stands for which object of its source.
class CloneMap {
public:
    void Add(const Object& source, Object& copy) { m_Copies.emplace(&source, &copy); }
    // Objects outside the cloned subtree stand for themselves.
    Ref<Object> Translate(Ref<Object> source) const;

private:
    std::unordered_map<const Object*, Object*> m_Copies;
};

// How a field of type T is read from scene data. A specialisation has `Read(T&, const DataReader&)`, and
// also `Copy(T&, const T&, const CloneMap&)` when cloning takes more than an assignment.
template <class T>
struct Codec;

void ReadValue(bool& value, const DataReader& data);
void ReadValue(int& value, const DataReader& data);
void ReadValue(float& value, const DataReader& data);
void ReadValue(std::string& value, const DataReader& data);
void ReadValue(Seconds& value, const DataReader& data);
// A list of numbers, or one number for every axis. Axes that a list leaves out keep their value.
void ReadValue(Vec2& value, const DataReader& data);
void ReadValue(Vec3& value, const DataReader& data);
void ReadValue(Vec4& value, const DataReader& data);
// "#rrggbb", "#rrggbbaa", or a list of channels from 0 to 1.
void ReadValue(Color& value, const DataReader& data);

template <class T>
void ReadValue(T& value, const DataReader& data)
{
    Codec<T>::Read(value, data);
}

template <class T>
void CopyValue(T& to, const T& from, const CloneMap& clones)
{
    if constexpr (requires { Codec<T>::Copy(to, from, clones); })
        Codec<T>::Copy(to, from, clones);
    else
        to = from;
}

// A number, a member's name, or the end of it in any case: "up" for PanelSwitchDirectionUp.
int ReadEnumValue(const DataReader& data, std::span<const std::string_view> names);

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const DataReader& data) { value = static_cast<T>(ReadEnumValue(data, kEnumNames<T>)); }
};

// The name of a node; for a component, of the node that carries it.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const DataReader& data)
    {
        if (data.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, Node>) {
            value = data.ReadNode();
        } else {
            const Ref<Node> node = data.ReadNode();
            const Ref<Component> picked = data.ReadPickedComponent();
            if (!(value = picked ? picked.template As<T>() : node->GetComponent<T>()))
                data.Fail("'" + node->Name() + "' has no " + std::string(TypeName<T>()));
        }
    }

    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones)
    {
        to = clones.Translate(from).template As<T>();
    }
};

// The name of an asset.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const DataReader& data)
    {
        value = data.IsNull() ? nullptr : std::static_pointer_cast<T>(data.ReadAsset(typeid(T)));
    }
};

// A list; a single value counts as a list of one.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const DataReader& data)
    {
        values.clear();
        const auto append = [&values](const DataReader& item) {
            T value{};
            ReadValue(value, item);
            values.push_back(std::move(value));
        };
        if (data.IsList())
            data.ForEachItem(append);
        else if (!data.IsNull())
            append(data);
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& clones)
    {
        to.clear();
        for (const T& source : from) {
            T value{};
            CopyValue(value, source, clones);
            to.push_back(std::move(value));
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataReader& data)
    {
        value.reset();
        if (!data.IsNull())
            ReadValue(value.emplace(T{}), data);
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& clones)
    {
        to.reset();
        if (from)
            CopyValue(to.emplace(T{}), *from, clones);
    }
};

template <class... Args>
constexpr ArgumentKind KindOfArgument()
{
    if constexpr (sizeof...(Args) == 0) {
        return ArgumentKind::Nothing;
    } else {
        using T = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        if constexpr (std::is_same_v<T, bool>)
            return ArgumentKind::Bool;
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return ArgumentKind::Int;
        else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, Seconds>)
            return ArgumentKind::Float;
        else if constexpr (std::is_convertible_v<std::string, T>)
            return ArgumentKind::Text;
        else if constexpr (std::is_same_v<T, Vec2>)
            return ArgumentKind::Vector;
        else
            return ArgumentKind::Node;
    }
}

// Calls of described methods. A clone takes the bindings and not the listeners that code added.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& event, const DataReader& data)
    {
        event.SetBindings(data.ReadBindings(KindOfArgument<Args...>()));
    }

    static void Copy(Event<Args...>& to, const Event<Args...>& from, const CloneMap& clones)
    {
        std::vector<Binding> bindings = from.Bindings();
        for (Binding& binding : bindings) {
            binding.target = clones.Translate(binding.target);
            if (auto* node = std::get_if<Ref<Node>>(&binding.argument))
                *node = clones.Translate(*node).As<Node>();
        }
        to.SetBindings(std::move(bindings));
    }
};

} // namespace lk
