#include "engine/base/Ref.h"

#include "engine/base/Immortal.h"

#include <fmt/format.h>

#include <deque>
#include <stdexcept>
#include <vector>

namespace lk {

namespace {

// One counter for each living object. Its end raises the counter, which outdates every Lifetime taken before.
struct Counters {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Counters& AllCounters()
{
    static Immortal<Counters> counters;
    return *counters;
}

} // namespace

Object::Object()
{
    Counters& counters = AllCounters();
    if (counters.unused.empty())
        counters.unused.push_back(&counters.all.emplace_back(0));
    m_Lifetime.m_Counter = counters.unused.back();
    m_Lifetime.m_Generation = *m_Lifetime.m_Counter;
    counters.unused.pop_back();
}

Object::~Object()
{
    EndLifetime();
}

void Object::EndLifetime()
{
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
