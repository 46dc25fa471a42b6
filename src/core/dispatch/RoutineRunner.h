#pragma once

#include "core/dispatch/MonoSingleton.h"

namespace lk {

// What the two timing services share: delayed calls and named routines that outlive whoever started them.
template <class T>
class RoutineRunner : public MonoSingleton<T> {
public:
    // After that much game time, on a later frame even for 0 s.
    void DelayStart(Seconds delay, Action action) { this->StartRoutine(T::Delay(delay, std::move(action))); }

    // Stops the routine of that name first.
    void AddCoroutine(std::string_view name, Routine routine)
    {
        RemoveCoroutine(name);
        this->StartRoutine(std::move(routine), Key(name));
    }

    void RemoveCoroutine(std::string_view name) { this->StopRoutine(Key(name)); }

private:
    // Never empty: the empty name is that of every delayed call.
    static std::string Key(std::string_view name) { return std::string("#").append(name); }
};

} // namespace lk
