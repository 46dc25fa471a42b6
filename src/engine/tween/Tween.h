#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Clock.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace lk {

class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// Whether completing a sequence also runs the callbacks placed inside it. Its own end callback runs either way.
enum class InnerCallbacks { Skip, Run };

// A handle to a change over time. A tween plays from the frame it is made in, takes its start value when it
// starts, runs on inactive objects and dies with its target. Tweens update in the order they were made.
// Every operation does nothing on a handle that is empty or whose tween is gone, and all may be used from
// the tween's own callbacks.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state);

    // The default is OutQuad; for a sequence, Linear.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(Seconds delay) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Keeps it after its end, so that it can be restarted.
    Tween Keep() const;

    // Each replaces the one set before.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    Tween Play() const;
    Tween Pause() const;
    // Plays again from the start values that it took the first time.
    void Restart() const;
    // Jumps to the end and fires the end callback, once. An endless tween has no end and plays on.
    void Complete(InnerCallbacks inner = InnerCallbacks::Skip) const;
    // Stops where it stands, without the end callback.
    void Kill() const;

    // It exists: it has been neither killed nor discarded at its end.
    bool IsActive() const;
    bool IsPlaying() const;
    // Only a kept tween is ever seen complete.
    bool IsComplete() const;

    // Resumes the routine at the end, after the end callback. A tween that is killed, or whose target goes, ends the
    // wait too, without the end callback, at the frame's update of the tweens.
    Await<> operator co_await() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> m_State;
};

// Tweens, pauses and callbacks on one time line. A tween placed in a sequence answers only to the sequence.
class Sequence : public Tween {
public:
    Sequence() = default;

    // An empty time line that dies with its target. Even left empty it ends.
    explicit Sequence(Ref<Object> target);

    Sequence Append(const Tween& tween) const;
    // Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(Seconds at, const Tween& tween) const;
    Sequence AppendInterval(Seconds pause) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(Seconds at, Action action) const;
};

namespace tween {

// Shows the change at a progress from 0 to 1; overshooting eases and incremental loops go beyond.
using Apply = std::function<void(float progress)>;

// The general tween. `begin` runs when it starts, reads the start values and returns what applies them.
// Neither is called once the target is gone, so both may hold a plain pointer to it.
Tween Drive(Ref<Object> target, Seconds duration, std::function<Apply()> begin);

// Takes any value that can be added and scaled (a number, a vector, a colour) from `get()` to `end`.
template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween To(Ref<Object> target, Get get, Set set, std::type_identity_t<Value> end, Seconds duration)
{
    return Drive(target, duration, [=]() -> Apply {
        return [=, start = Value(get())](float t) {
            if constexpr (std::is_integral_v<Value>)
                set(start + static_cast<Value>(std::llround(static_cast<double>(end - start) * t)));
            else
                set(t == 1 ? end : start + (end - start) * t);
        };
    });
}

// By target. A node, its image and its group are three targets.
void Complete(Ref<Object> target, InnerCallbacks inner = InnerCallbacks::Skip);
void Kill(Ref<Object> target);
void Pause(Ref<Object> target);
void Play(Ref<Object> target);
bool IsTweening(Ref<Object> target);

// How many tweens are playing towards an end; endless ones do not count.
int CountFinite();

} // namespace tween

} // namespace lk
