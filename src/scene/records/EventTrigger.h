#pragma once

#include "engine/scene/reflection/Reflection.h"

namespace lk {

// An event without an argument whose calls are listed in scene data.
struct EventTrigger {
    static void Describe(Class<EventTrigger>& c);

    void operator()() const { m_CallBackEvent(); }

    Event<> m_CallBackEvent;
};

} // namespace lk
