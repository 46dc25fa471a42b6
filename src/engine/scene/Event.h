#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Logging.h"
#include "engine/base/Math.h"

#include <string>
#include <variant>
#include <vector>

namespace lk {

struct MethodInfo;

// What a method that scene data binds can be given. ArgumentKind names the alternatives in the same order.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Vec2, Ref<Node>>;
enum class ArgumentKind { Nothing, Bool, Int, Float, Text, Vector, Node };

// One call that scene data ties to an event. Without an argument of its own it passes on the event's.
struct Binding {
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    Argument argument;

    void Invoke(const Argument& offered = {}) const;
};

// Something that happens, with at most one argument. It calls what scene data binds to it, then the
// listeners that code added. Changes made meanwhile count from the next time, and the event may be
// destroyed by its own listeners.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener)
    {
        std::erase_if(m_Listeners, [](const auto& each) { return !each; });
        m_Listeners.push_back(std::move(listener));
    }

    void Remove(const Callback<Args...>& listener) { std::erase(m_Listeners, listener); }
    void RemoveOwnedBy(Ref<Object> owner)
    {
        std::erase_if(m_Listeners, [owner](const auto& each) { return each.IsOwnedBy(owner); });
    }
    void RemoveListeners() { m_Listeners.clear(); }

    bool IsEmpty() const { return m_Bindings.empty() && m_Listeners.empty(); }

    void operator()(Args... args) const
    {
        const Event snapshot = *this;
        for (const Binding& binding : snapshot.m_Bindings)
            Guarded([&] { binding.Invoke(Argument(args...)); });
        for (const auto& listener : snapshot.m_Listeners)
            Guarded([&] { listener(args...); });
    }

    const std::vector<Binding>& Bindings() const { return m_Bindings; }
    void SetBindings(std::vector<Binding> bindings) { m_Bindings = std::move(bindings); }

private:
    std::vector<Binding> m_Bindings;
    std::vector<Callback<Args...>> m_Listeners;
};

} // namespace lk
