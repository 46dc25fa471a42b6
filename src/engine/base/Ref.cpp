/*
 * Gives each Object a counter and a generation, by which a Lifetime can tell that its object is
 * gone. Constructors take a counter from the unused list or add one, and EndLifetime raises it and
 * puts it back. Counters are never freed, so old handles can still read them. CanCast separately
 * remembers cast results for each thread.
 */
#include "engine/base/Ref.h"

#include "engine/base/Immortal.h"

#include <fmt/format.h>

#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace lk {

namespace {

// One counter for each living object. Its end raises the counter, which outdates every Lifetime taken before.
struct Counters {
    // A deque keeps its elements in place as it grows at the end, so pointers to the counters stay
    // valid.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Counters& AllCounters()
{
    static Immortal<Counters> counters;
    return *counters;
}

struct TypePair {
    const std::type_info* made;
    const std::type_info* wanted;
    bool operator==(const TypePair&) const = default;
};

struct HashTypePair {
    std::size_t operator()(const TypePair& pair) const
    {
        return std::hash<const void*>()(pair.made) ^ (std::hash<const void*>()(pair.wanted) * 31);
    }
};

} // namespace

bool CanCast(const std::type_info& made, const std::type_info& wanted, bool (*cast)(const void* object),
             const void* object)
{
    // One map per thread needs no lock.
    thread_local std::unordered_map<TypePair, bool, HashTypePair> known;
    const auto [place, isNew] = known.try_emplace({&made, &wanted});
    if (isNew)
        place->second = cast(object);
    return place->second;
}

Object::Object()
{
    Counters& counters = AllCounters();
    if (counters.unused.empty())
        counters.unused.push_back(&counters.all.emplace_back(0));
    m_Lifetime.m_Counter = counters.unused.back();
    // A counter left at 4 by its last object gives the new one generation 4, while older handles
    // with 3 stay dead.
    m_Lifetime.m_Generation = *m_Lifetime.m_Counter;
    counters.unused.pop_back();
}

Object::~Object()
{
    EndLifetime();
}

void Object::EndLifetime()
{
    // An object may end its lifetime before its destructor does so again; without this check the
    // counter would be listed twice and shared by two objects.
    if (!IsAlive())
        return;
    ++*m_Lifetime.m_Counter;
    AllCounters().unused.push_back(m_Lifetime.m_Counter);
}

void ThrowEmptyRef(std::string_view typeName)
{
    throw std::logic_error(fmt::format("A {} was used that is not set or has been destroyed", typeName));
}

} // namespace lk
