#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace lk {

// Marks a function that may be called at any later time because all it captures outlives it:
// values, Refs and process-wide managers, but never the `this` of a scene object.
template <class Function>
struct Unowned {
    explicit Unowned(Function wrapped)
        : function(std::move(wrapped))
    {
    }

    Function function;
};

// A deferred call and its owner. Once the owner is destroyed the call does nothing.
//
//     Curtain::Play({this, [this] { Reveal(); }});
//     button->onClick.Add({this, &Door::Open});
//
// Calling an empty one does nothing, the function may leave the arguments out, and a stored callback
// may replace or clear itself while it runs. Copies compare equal.
template <class... Args>
class Callback {
    template <class F>
    static constexpr bool kFits = std::disjunction_v<std::is_invocable<F&, Args...>, std::is_invocable<F&>>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::is_member_pointer_v<F> && kFits<F>)
    Callback(Ref<Object> owner, F function)
        : m_Function(Store(std::move(function)))
        , m_Owner(owner.GetLifetime())
    {
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method)
        : Callback(Ref<Object>(owner), [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
                (owner->*method)(std::forward<Args>(args)...);
            else
                (owner->*method)();
        })
    {
    }

    // A function that captures nothing needs no owner.
    template <class F>
        requires((std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>) && kFits<F>)
    Callback(F function)
        : m_Function(Store(function))
    {
    }

    template <class F>
        requires kFits<F>
    Callback(Unowned<F> unowned)
        : m_Function(Store(std::move(unowned.function)))
    {
    }

    // An Action serves wherever the arguments are of no interest.
    template <class... None>
        requires(sizeof...(None) == 0 && sizeof...(Args) > 0)
    Callback(Callback<None...> action)
        : m_Function(action.m_Function ? Store(*action.m_Function) : nullptr)
        , m_Owner(action.m_Owner)
    {
    }

    void operator()(Args... args) const
    {
        if (*this)
            (*std::shared_ptr(m_Function))(std::forward<Args>(args)...);
    }

    // False when it is empty or its owner is gone.
    explicit operator bool() const { return m_Function && (!m_Owner || m_Owner->IsAlive()); }

    bool IsOwnedBy(Ref<Object> owner) const { return m_Owner == owner.GetLifetime(); }
    bool operator==(const Callback&) const = default;

private:
    template <class...>
    friend class Callback;

    using Function = std::function<void(Args...)>;

    template <class F>
    static std::shared_ptr<const Function> Store(F function)
    {
        if constexpr (std::is_invocable_v<F&, Args...>)
            return std::make_shared<Function>(std::move(function));
        else
            return std::make_shared<Function>([function = std::move(function)](Args...) mutable { function(); });
    }

    std::shared_ptr<const Function> m_Function;
    std::optional<Lifetime> m_Owner;
};

using Action = Callback<>;

} // namespace lk
