#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Clock.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace lk {

struct RoutineState;

// What a routine can wait for, besides a duration of game time, another routine and a tween.
struct NextFrame {};
struct EndOfFrame {};
// Goes on at once when the condition holds already; otherwise tests it once a frame.
struct Until {
    std::function<bool()> condition;
};

// Script that runs over several frames and reads top to bottom:
//
//     Routine Cellar::Flicker()
//     {
//         co_await 500ms;
//         co_await tween::Fade(m_Lamp, 0, 1s);
//         co_await Await([](Action done) { UITransition::Play(done, 1s); });
//     }
//
// Nothing runs until Component::StartRoutine starts it or another routine awaits it. Write routines as
// functions that take their arguments by value: references and a lambda's captures do not survive a wait.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct RoutineState;

    explicit Routine(Handle handle);

    Handle m_Handle;
};

class Routine::promise_type {
public:
    struct Pause {
        bool ready = false;

        bool await_ready() const { return ready; }
        void await_suspend(Handle) const {}
        void await_resume() const {}
    };

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { m_Error = std::current_exception(); }

    Pause await_transform(Seconds duration);
    Pause await_transform(NextFrame);
    Pause await_transform(EndOfFrame);
    Pause await_transform(Until wait);

    template <class Awaitable>
        requires(!std::is_convertible_v<Awaitable, Seconds>)
    Awaitable&& await_transform(Awaitable&& awaitable) const
    {
        return std::forward<Awaitable>(awaitable);
    }

    // Hands `start` the action that resumes the routine. False when the routine may go straight on.
    bool WaitForCall(const std::function<void(Action)>& start);

private:
    friend class Routine;
    friend struct RoutineState;

    RoutineState* m_State = nullptr;
    Handle m_Caller;
    std::exception_ptr m_Error;
};

// Waits for a callback, and resumes inside it. `co_await Await<T>(start)` gives the callback's argument.
template <class... Result>
class [[nodiscard]] Await {
public:
    explicit Await(std::function<void(Callback<Result...>)> start)
        : m_Start(std::move(start))
    {
    }

    bool await_ready() const { return false; }

    bool await_suspend(Routine::Handle routine)
    {
        return routine.promise().WaitForCall([this](Action resume) {
            m_Start(Unowned([result = m_Result, resume](Result... value) {
                result->emplace(std::move(value)...);
                resume();
            }));
        });
    }

    auto await_resume() const
    {
        if constexpr (sizeof...(Result) > 0)
            return std::get<0>(**m_Result);
    }

private:
    using Slot = std::optional<std::tuple<std::decay_t<Result>...>>;

    std::function<void(Callback<Result...>)> m_Start;
    std::shared_ptr<Slot> m_Result = std::make_shared<Slot>();
};

template <class Start>
Await(Start) -> Await<>;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state);

    bool IsRunning() const;

    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> m_State;
};

// Runs the action after a delay of game time, on a later frame even for 0 s. Unlike a routine it
// still runs when its owner has been deactivated.
void CallAfter(Seconds delay, Action action);

} // namespace lk
