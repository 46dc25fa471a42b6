#pragma once

#include "engine/scene/reflection/Codec.h"

#include <deque>

namespace lk {

struct FieldInfo {
    struct AnyClass;
    using AnyMember = char AnyClass::*;

    std::string_view name;
    IdKind id;
    AnyMember member;
    void (*read)(void* object, AnyMember member, const DataReader& data);
    void (*copy)(void* to, const void* from, AnyMember member, const CloneMap& clones);
};

struct MethodInfo {
    std::string_view name;
    ArgumentKind argument;
    IdKind id;
    std::function<void(Object&, const Argument&)> invoke;
};

// What Describe said of a class. For a class derived from Object, `object` is always its Object part.
struct ClassInfo {
    std::string_view name;
    const std::type_info* base = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::deque<MethodInfo> methods;
    std::string_view shorthand;

    const ClassInfo* Base() const;

    // These four include what the base classes describe; a class's own names hide theirs.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    void Read(void* object, const DataReader& data) const;
    void Copy(void* to, const void* from, const CloneMap& clones) const;
};

// Collects the fields of a component or a plain record, and the methods that events and clips may call:
//
//     static void Describe(Class<Door>& c)
//     {
//         c.Field("m_Room", &Door::m_Room, IdKind::Room);
//         c.Method("Btn_Open", &Door::Btn_Open);
//     }
//
// This one list drives loading, cloning and the packer's checks. A class lists only what it adds to its base.
template <class T>
class Class {
public:
    explicit Class(ClassInfo& info)
        : m_Info(info)
    {
    }

    template <class Value, class Owner>
    void Field(std::string_view name, Value Owner::* member, IdKind id = IdKind::Any)
    {
        using Member = Value T::*;
        const auto read = [](void* object, FieldInfo::AnyMember any, const DataReader& data) {
            ReadValue(Self(object).*reinterpret_cast<Member>(any), data);
        };
        const auto copy = [](void* to, const void* from, FieldInfo::AnyMember any, const CloneMap& clones) {
            const auto typed = reinterpret_cast<Member>(any);
            CopyValue(Self(to).*typed, Self(const_cast<void*>(from)).*typed, clones);
        };
        m_Info.fields.push_back({name, id, reinterpret_cast<FieldInfo::AnyMember>(Member(member)), read, copy});
    }

    // For a record: a value that is not a map is read into this field, and otherwise into the first.
    void Shorthand(std::string_view fieldName) { m_Info.shorthand = fieldName; }

    // A method with no argument or one. Pick among overloads, or fill in further arguments, with a
    // lambda that takes the object first: `[](Door& door, int side) { door.Open(side, 1s); }`.
    template <class Function>
    void Method(std::string_view name, Function function, IdKind id = IdKind::Any)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            AddMethod(name, id, function, decltype(MemberArguments(function))());
        else
            AddMethod(name, id, function, decltype(LambdaArguments(+function))());
    }

private:
    template <class... Args>
    struct Arguments {};

    template <class R, class Owner, class... Args>
    static Arguments<Args...> MemberArguments(R (Owner::*)(Args...));
    template <class R, class Owner, class... Args>
    static Arguments<Args...> MemberArguments(R (Owner::*)(Args...) const);
    template <class R, class... Args>
    static Arguments<Args...> LambdaArguments(R (*)(T&, Args...));

    template <class Function, class... Args>
    void AddMethod(std::string_view name, IdKind id, Function function, Arguments<Args...>)
    {
        static_assert(sizeof...(Args) <= 1, "events pass at most one argument");
        const auto invoke = [function](Object& object, [[maybe_unused]] const Argument& argument) {
            std::invoke(function, static_cast<T&>(object), Unpack<std::remove_cvref_t<Args>>(argument)...);
        };
        m_Info.methods.push_back({name, KindOfArgument<Args...>(), id, invoke});
    }

    template <class Value>
    static Value Unpack(const Argument& argument)
    {
        return Value(std::get<static_cast<std::size_t>(KindOfArgument<Value>())>(argument));
    }

    static T& Self(void* object)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T&>(*static_cast<Object*>(object));
        else
            return *static_cast<T*>(object);
    }

    ClassInfo& m_Info;
};

template <class T>
concept Described = requires(Class<T>& c) { T::Describe(c); };

template <class T>
ClassInfo DescriptionOf()
{
    ClassInfo info{.name = TypeName<T>()};
    if constexpr (Described<T>) {
        Class<T> description(info);
        T::Describe(description);
    }
    return info;
}

// A plain record with a Describe function reads from a map of its fields.
template <class T>
    requires(Described<T> && !std::is_base_of_v<Object, T>)
struct Codec<T> {
    static void Read(T& record, const DataReader& data) { Info().Read(&record, data); }
    static void Copy(T& to, const T& from, const CloneMap& clones) { Info().Copy(&to, &from, clones); }

private:
    static const ClassInfo& Info()
    {
        static const ClassInfo info = DescriptionOf<T>();
        return info;
    }
};

// The component classes that scene data can name. Node and Component are always there.
class ClassRegistry {
public:
    static ClassRegistry& Instance();

    // Base is the nearest registered class that T derives from; it may be added later.
    template <class T, class Base = Component>
    void Add()
    {
        static_assert(std::is_base_of_v<Base, T>);
        ClassInfo info = DescriptionOf<T>();
        info.base = &typeid(Base);
        if constexpr (std::is_default_constructible_v<T>)
            info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>().release()); };
        Add(typeid(T), std::move(info));
    }

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(const std::type_info& type) const;

    // The first method of that name on the node's components, in their order, or else on the node itself.
    std::optional<Binding> Bind(Ref<Node> node, std::string_view method) const;

private:
    ClassRegistry();
    void Add(const std::type_info& type, ClassInfo info);

    std::unordered_map<std::type_index, ClassInfo> m_ByType;
    std::unordered_map<std::string_view, const ClassInfo*> m_ByName;
};

} // namespace lk
