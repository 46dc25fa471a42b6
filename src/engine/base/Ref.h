#pragma once

#include "engine/base/TypeName.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace lk {

class Component;
class Node;

// Whether an object of type `made` can be cast to `wanted`, which `cast` tells the first time that a thread asks.
// A cast that fails compares the name of each base class with the one wanted, and most casts ask components that are
// of another kind, many times in each frame.
bool CanCast(const std::type_info& made, const std::type_info& wanted, bool (*cast)(const void* object),
             const void* object);

// Whether `object` is a U, as dynamic_cast would say, but remembered for each pair of types.
template <class U, class T>
bool IsA(const T& object)
{
    if constexpr (std::is_base_of_v<U, T>) {
        return true;
    } else {
        const auto cast = [](const void* each) {
            return dynamic_cast<const U*>(static_cast<const T*>(each)) != nullptr;
        };
        return CanCast(typeid(object), typeid(U), cast, &object);
    }
}

// Tells whether an object still exists, even after its memory is gone.
class Lifetime {
public:
    bool IsAlive() const { return m_Counter && *m_Counter == m_Generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    std::uint32_t* m_Counter = nullptr;
    std::uint32_t m_Generation = 0;
};

// Anything that a Ref can point at, that can own a callback or be the target of a tween.
// Objects are made and destroyed on the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return m_Lifetime.IsAlive(); }
    Lifetime GetLifetime() const { return m_Lifetime; }

protected:
    // Every Ref to the object reads as none from here on.
    void EndLifetime();

private:
    Lifetime m_Lifetime;
};

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

// A weak handle: it reads as none once its target is destroyed, and using an empty one throws.
// Wherever a Ref<Node> is wanted, a component stands for its node.
template <class T>
class Ref {
    template <class U>
    static constexpr bool kStandsForNode =
        std::conjunction_v<std::is_same<T, Node>, std::is_convertible<U*, Component*>>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    Ref(T* target)
        : m_Target(target)
        , m_Lifetime(target ? target->GetLifetime() : Lifetime{})
    {
    }

    // A part or an interface of an object, which lives as long as that object.
    Ref(T* part, Lifetime lifetime)
        : m_Target(part)
        , m_Lifetime(part ? lifetime : Lifetime{})
    {
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other)
        : Ref(other.Get(), other.GetLifetime())
    {
    }

    template <class U>
        requires kStandsForNode<U>
    Ref(U* component)
        : Ref(component ? &component->GetNode() : nullptr)
    {
    }

    template <class U>
        requires kStandsForNode<U>
    Ref(const Ref<U>& component)
        : Ref(component.Get())
    {
    }

    T* Get() const { return m_Lifetime.IsAlive() ? m_Target : nullptr; }
    Lifetime GetLifetime() const { return m_Lifetime; }
    explicit operator bool() const { return m_Lifetime.IsAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!m_Lifetime.IsAlive())
            ThrowEmptyRef(TypeName<T>());
        return m_Target;
    }

    // The same object as a U, or none when it is not one.
    template <class U>
    Ref<U> As() const
    {
        T* object = Get();
        if (!object || !IsA<U>(*object))
            return {};
        return {dynamic_cast<U*>(object), m_Lifetime};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Target = nullptr;
    Lifetime m_Lifetime;
};

} // namespace lk
