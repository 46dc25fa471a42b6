/*
 * Keeps one LiveList of listeners per event name under a single lock, and SendEvent walks the list
 * of its name. The lock is held while listeners run, so other threads that add, remove or send
 * wait until they have finished. Listeners whose owner is gone are skipped, and leave the list at
 * the next AddEvent or SendEvent of that name.
 */
#include "core/dispatch/EventCenter.h"

#include "core/dispatch/LiveList.h"
#include "engine/base/Immortal.h"

#include <map>
#include <mutex>

namespace lk::EventCenter {

namespace {

struct EventStruct {
    EventOwner regTaget;
    Listener action;

    // A null owner is never present, so a listener registered with one is never called.
    bool IsDead() const { return !regTaget.IsPresent() || !action; }
};

struct Bus {
    // Recursive, because listeners run under it and may call back into the bus, and SetEvent calls
    // AddEvent.
    std::recursive_mutex mutex;
    std::map<std::string, LiveList<EventStruct>, std::less<>> notifyDic;
};

Bus& TheBus()
{
    static Immortal<Bus> bus;
    return *bus;
}

} // namespace

void AddEvent(EventOwner owner, std::string_view name, Listener action)
{
    std::scoped_lock lock(TheBus().mutex);
    LiveList<EventStruct>& listeners = TheBus().notifyDic[std::string(name)];
    // Some names are never sent, and their lists would grow with every room visited.
    listeners.RemoveIf(std::mem_fn(&EventStruct::IsDead));
    listeners.Append(std::make_shared<EventStruct>(EventStruct{owner, std::move(action)}));
}

void AddEvent(EventOwner owner, EventCenterName name, Listener action)
{
    AddEvent(owner, EnumName(name), std::move(action));
}

void SetEvent(EventOwner owner, std::string_view name, Listener action)
{
    std::scoped_lock lock(TheBus().mutex);
    TheBus().notifyDic[std::string(name)].Clear();
    AddEvent(owner, name, std::move(action));
}

void SetEvent(EventOwner owner, EventCenterName name, Listener action)
{
    SetEvent(owner, EnumName(name), std::move(action));
}

void RemoveEvent(EventOwner owner)
{
    std::scoped_lock lock(TheBus().mutex);
    for (auto& [name, listeners] : TheBus().notifyDic)
        listeners.RemoveIf([&](const EventStruct& entry) { return entry.regTaget == owner; });
}

void SendEvent(std::string_view name, const EventArg& argument)
{
    std::scoped_lock lock(TheBus().mutex);
    const auto found = TheBus().notifyDic.find(name);
    if (found == TheBus().notifyDic.end())
        return;
    // The iterator outlasts new names that listeners add, because a map insertion leaves iterators
    // valid and nothing here erases names.
    found->second.ForEach([&](const EventStruct& entry) {
        if (!entry.IsDead())
            entry.action(argument);
    });
    found->second.RemoveIf(std::mem_fn(&EventStruct::IsDead));
}

void SendEvent(EventCenterName name, const EventArg& argument)
{
    SendEvent(EnumName(name), argument);
}

} // namespace lk::EventCenter
