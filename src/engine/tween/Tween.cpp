/*
 * Implements the handles that build and steer tweens. Launch creates a state and files it in
 * TweenState::All, which keeps it alive, while a Tween holds only a weak pointer. Setters and
 * controls lock that pointer and touch the state only while it is active, so they pass over a
 * stale handle. A Sequence is a tween without a `begin`; its calls fill the state's entries
 * through Place, with lastAppendedAt as the mark that Join lines up with. The functions that take
 * a target walk All.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

#include <algorithm>

namespace lk {

namespace {

std::shared_ptr<TweenState> Launch(Ref<Object> target)
{
    const auto state = std::make_shared<TweenState>();
    state->target = &*target;
    TweenState::All().push_back(state);
    return state;
}

template <class Change>
void With(const std::weak_ptr<TweenState>& handle, Change change)
{
    if (const std::shared_ptr state = handle.lock(); state && state->IsActive())
        change(*state);
}

// Playing, pausing and ending a tween inside a sequence are the sequence's business.
template <class Change>
void Control(const std::weak_ptr<TweenState>& handle, Change change)
{
    With(handle, [&](TweenState& state) {
        if (!state.nested)
            change(state);
    });
}

// The value takes no part in deducing the type, so the field alone decides it, and a float such as
// delay.count() converts to the double that is stored.
template <class Value>
void Set(const std::weak_ptr<TweenState>& handle, Value TweenState::* field, std::type_identity_t<Value> value)
{
    With(handle, [&](TweenState& state) { state.*field = std::move(value); });
}

// Tweens that the visit itself starts are left alone.
template <class Visit>
void ForEachOf(Ref<Object> target, Visit visit)
{
    // A visit can run callbacks that start tweens, which may move the vector's storage, or that
    // destroy the target. So the loop goes by index up to the count taken at the start, and tests
    // the target each time round.
    const auto& all = TweenState::All();
    for (std::size_t i = 0, count = all.size(); target && i < count; ++i) {
        if (all[i]->target == target)
            visit(Tween(all[i]));
    }
}

} // namespace

Tween::Tween(std::weak_ptr<TweenState> state)
    : m_State(std::move(state))
{
}

Tween Tween::SetEase(Ease ease) const
{
    Set(m_State, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetEase(Curve curve) const
{
    Set(m_State, &TweenState::curve, std::move(curve));
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const
{
    // Place adds the delay to the entry's time, so for a tween in a sequence it counts only if set
    // before the tween is placed.
    Set(m_State, &TweenState::delay, delay.count());
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    // A count of 0 becomes 1, and a negative one means endless.
    Set(m_State, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
    Set(m_State, &TweenState::loopType, type);
    return *this;
}

Tween Tween::Keep() const
{
    Set(m_State, &TweenState::kept, true);
    return *this;
}

Tween Tween::OnStart(Action action) const
{
    Set(m_State, &TweenState::onStart, std::move(action));
    return *this;
}

Tween Tween::OnUpdate(Action action) const
{
    Set(m_State, &TweenState::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const
{
    Set(m_State, &TweenState::onComplete, std::move(action));
    return *this;
}

Tween Tween::Play() const
{
    Set(m_State, &TweenState::paused, false);
    return *this;
}

Tween Tween::Pause() const
{
    // Seek does not look at `paused`, so a tween inside a sequence moves on regardless.
    Set(m_State, &TweenState::paused, true);
    return *this;
}

void Tween::Restart() const
{
    Control(m_State, [](TweenState& state) { state.Restart(); });
}

void Tween::Complete(InnerCallbacks inner) const
{
    Control(m_State, [inner](TweenState& state) { state.Complete(inner); });
}

void Tween::Kill() const
{
    Control(m_State, [](TweenState& state) { state.Kill(); });
}

bool Tween::IsActive() const
{
    const std::shared_ptr state = m_State.lock();
    // `complete` is set before the end callback runs, so a tween that is not kept already counts
    // as gone inside that callback.
    return state && state->IsActive() && (!state->complete || state->kept);
}

bool Tween::IsPlaying() const
{
    return IsActive() && m_State.lock()->IsPlaying();
}

bool Tween::IsComplete() const
{
    return IsActive() && m_State.lock()->complete;
}

Await<> Tween::operator co_await() const
{
    return Await([tween = *this](Action resume) {
        // Waiting on a tween that is already over might last forever, so the routine then resumes
        // at once.
        if (tween.IsActive() && !tween.IsComplete())
            tween.m_State.lock()->waiters.push_back(std::move(resume));
        else
            resume();
    });
}

Sequence::Sequence(Ref<Object> target)
    : Tween(Launch(target))
{
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const
{
    // Appending A of 1 s and B of 2 s, then joining C of 1 s, puts A at 0 and both B and C at 1,
    // for a duration of 3.
    With(m_State, [](TweenState& state) { state.lastAppendedAt = state.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const
{
    With(m_State, [&](TweenState& state) { state.Place({.at = state.lastAppendedAt, .tween = tween.m_State.lock()}); });
    return *this;
}

Sequence Sequence::Insert(Seconds at, const Tween& tween) const
{
    // Leaves lastAppendedAt alone, so a later Join still lines up with the last append, not with
    // this tween.
    With(m_State, [&](TweenState& state) { state.Place({.at = at.count(), .tween = tween.m_State.lock()}); });
    return *this;
}

Sequence Sequence::AppendInterval(Seconds pause) const
{
    With(m_State, [pause](TweenState& state) {
        // A Join after the pause starts where the pause starts, not where it ends.
        state.lastAppendedAt = state.duration;
        state.duration += std::max(pause.count(), 0.0f);
    });
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const
{
    With(m_State, [&](TweenState& state) {
        state.lastAppendedAt = state.duration;
        state.Place({.at = state.duration, .callback = std::move(action)});
    });
    return *this;
}

Sequence Sequence::InsertCallback(Seconds at, Action action) const
{
    With(m_State, [&](TweenState& state) { state.Place({.at = at.count(), .callback = std::move(action)}); });
    return *this;
}

namespace tween {

Tween Drive(Ref<Object> target, Seconds duration, std::function<Apply()> begin)
{
    const std::shared_ptr state = Launch(target);
    // A negative duration counts as 0. `begin` is only stored here; Seek calls it at the tween's
    // first move, after any delay.
    state->duration = std::max(duration.count(), 0.0f);
    state->begin = std::move(begin);
    return Tween(state);
}

void Complete(Ref<Object> target, InnerCallbacks inner)
{
    ForEachOf(target, [inner](const Tween& tween) { tween.Complete(inner); });
}

void Kill(Ref<Object> target)
{
    ForEachOf(target, [](const Tween& tween) { tween.Kill(); });
}

void Pause(Ref<Object> target)
{
    ForEachOf(target, [](const Tween& tween) { tween.Pause(); });
}

void Play(Ref<Object> target)
{
    ForEachOf(target, [](const Tween& tween) { tween.Play(); });
}

bool IsTweening(Ref<Object> target)
{
    return std::ranges::any_of(TweenState::All(), [target](const auto& tween) {
        // A placed tween stays in All until the next sweep, hence the test for nested. One still
        // waiting out its delay counts as playing.
        return tween->target == target && !tween->nested && tween->IsPlaying();
    });
}

int CountFinite()
{
    return static_cast<int>(std::ranges::count_if(TweenState::All(), [](const auto& tween) {
        return !tween->nested && tween->IsPlaying() && tween->loops != kForever;
    }));
}

} // namespace tween

} // namespace lk
