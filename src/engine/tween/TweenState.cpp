/*
 * Moves tweens through time and fires their callbacks. UpdateAll advances the tweens outside
 * sequences, then drops the dead ones and those that a sequence has taken over. Advance and
 * Complete both lead to Seek, which begins the tween if needed, plays out the loops in between and
 * has Show apply the progress or, for a sequence, travel along its entries and seek the tweens
 * inside. Callbacks may restart, complete or kill the tween that fired them, so each move takes a
 * number from m_Move and stops once it is no longer the latest.
 */
#include "engine/tween/TweenState.h"

#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"

#include <algorithm>

namespace lk {

namespace {

// Frame times and durations add up only within rounding.
constexpr double kSlack = 1e-5;

} // namespace

std::vector<std::shared_ptr<TweenState>>& TweenState::All()
{
    static Immortal<std::vector<std::shared_ptr<TweenState>>> all;
    return *all;
}

void TweenState::UpdateAll()
{
    auto& all = All();
    // Callbacks may add tweens while this runs; those wait for the next call. The reference is to
    // the state, not to the vector's slot, so it outlasts a growing vector.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& tween = *all[i];
        if (!tween.nested && tween.IsPlaying())
            tween.Advance();
    }
    // A tween that is killed, or whose target goes, is over too: whoever waits for it goes on, after the sweep.
    std::vector<Action> stranded;
    std::erase_if(all, [&stranded](const auto& tween) {
        if (tween->nested)
            return true;
        if (tween->IsActive())
            return false;
        tween->TakeWaiters(stranded);
        return true;
    });
    // Resumed only now because a routine may start tweens, and the list must not grow inside
    // erase_if.
    for (const Action& resume : stranded)
        Guarded(resume);
}

void TweenState::TakeWaiters(std::vector<Action>& into)
{
    std::ranges::move(waiters, std::back_inserter(into));
    waiters.clear();
    for (const Entry& entry : m_Entries) {
        if (entry.tween)
            entry.tween->TakeWaiters(into);
    }
}

void TweenState::Place(Entry entry)
{
    if (entry.tween) {
        entry.tween->nested = true;
        // Placed at 1 with a delay of 0.5 and a length of 2, a tween starts at 1.5 and the
        // sequence lasts at least 3.5.
        entry.at += entry.tween->delay;
    }
    duration = std::max(duration, entry.at + (entry.tween ? entry.tween->Length() : 0));
    // Entries stay sorted by time, on which the early stop in TravelForward relies, and those at
    // the same time keep the order they were placed in.
    const auto after = std::ranges::upper_bound(m_Entries, entry.at, {}, &Entry::at);
    m_Entries.insert(after, std::move(entry));
}

void TweenState::Advance()
{
    m_Elapsed += Clock::Delta().count();
    if (m_Elapsed + kSlack >= delay)
        SeekOrDie(std::max(m_Elapsed - delay, 0.0), Voice::All);
}

void TweenState::Complete(InnerCallbacks inner)
{
    // The flag is tested last so that it is set only when the seek goes ahead. It keeps a callback
    // fired by that seek from completing the tween again.
    if (complete || loops == kForever || std::exchange(m_Completing, true))
        return;
    SeekOrDie(Length(), inner == InnerCallbacks::Run ? Voice::All : Voice::Own);
    m_Completing = false;
}

void TweenState::Restart()
{
    Rewind();
    paused = false;
}

void TweenState::Kill()
{
    killed = true;
}

void TweenState::Rewind()
{
    ++m_Move;
    complete = false;
    m_Elapsed = 0;
    m_Loop = 0;
    RewindEntries();
    // m_Started stays set, so `begin` does not run again. Progress 0 brings back the first start
    // values, plus any whole changes added by the sequences around it.
    if (m_Apply && IsActive())
        m_Apply(static_cast<float>(Increments()));
}

void TweenState::RewindEntries()
{
    m_Position = 0;
    // Goes backwards so that where two entries change the same thing, the start value of the
    // earlier one is set last and stands.
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
        entry->passed = false;
        if (entry->tween) {
            entry->tween->m_IncrementsAbove = Increments();
            entry->tween->Rewind();
        }
    }
}

void TweenState::SeekOrDie(double time, Voice voice)
{
    try {
        Seek(time, voice);
    } catch (const std::exception& error) {
        LogError("A tween failed: {}", error.what());
        Kill();
    }
}

void TweenState::Seek(double time, Voice voice)
{
    const int move = ++m_Move;
    const auto say = [&](const Action& action) {
        if (voice != Voice::Silent)
            Guarded(action);
    };

    if (IsActive() && !std::exchange(m_Started, true)) {
        if (begin)
            m_Apply = begin();
        say(onStart);
    }

    // Three loops of 2 s at time 5 are 1 s into loop 2. At time 6 the division would give a fourth
    // loop, so the end is shown as loop 2 at its full duration.
    const bool atEnd = (loops != kForever || nested) && time + kSlack >= Length();
    // Loops of no length would spin, so they stay in their first.
    const int loop = duration <= 0 ? 0 : atEnd ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
    m_Loop = std::min(m_Loop, loop);
    // A long frame may cross several loops. Each is shown to its end first, so that callbacks
    // inside a sequence are not skipped.
    while (m_Loop < loop && !IsInterrupted(move)) {
        Show(duration, voice);
        if (IsInterrupted(move))
            return;
        ++m_Loop;
        if (loopType != LoopType::Yoyo)
            RewindEntries();
    }

    if (IsInterrupted(move))
        return;
    Show(atEnd ? duration : std::min(time - loop * duration, duration), voice);
    if (IsInterrupted(move))
        return;
    say(onUpdate);
    // Goes on only when this move reaches the end and the tween was not complete before. Moving
    // back clears `complete`, so a tween inside a looping sequence can end again.
    if (IsInterrupted(move) || atEnd == std::exchange(complete, atEnd) || !atEnd)
        return;

    say(onComplete);
    // A restart from the end callback has cleared `complete`, and then the tween lives on, though
    // its waiters still resume.
    if (complete && !kept && !nested)
        Kill();
    for (const Action& resume : std::exchange(waiters, {}))
        Guarded(resume);
}

void TweenState::Show(double timeInLoop, Voice voice)
{
    const bool returning = loopType == LoopType::Yoyo && m_Loop % 2 == 1;
    const double forward = duration > 0 ? timeInLoop / duration : 1;
    const double share = returning ? 1 - forward : forward;
    const auto eased = [&] {
        return curve.empty() ? Evaluate(ease, static_cast<float>(share)) : Evaluate(curve, static_cast<float>(share));
    };

    if (m_Apply) {
        m_Apply(eased() + static_cast<float>(Increments()));
        return;
    }
    // Linear bypasses Evaluate, which works in floats, so positions on a long time line keep their
    // double precision.
    const double position = duration * (ease == Ease::Linear && curve.empty() ? share : eased());
    const Voice inner = voice == Voice::All ? Voice::All : Voice::Silent;
    if (position < m_Position)
        TravelBack(position, inner);
    else
        TravelForward(position, inner);
}

void TweenState::TravelForward(double to, Voice voice)
{
    const int move = m_Move;
    m_Position = to;
    for (std::size_t i = 0; i < m_Entries.size() && m_Entries[i].at <= to + kSlack && !IsInterrupted(move); ++i) {
        Entry& entry = m_Entries[i];
        if (entry.passed)
            continue;
        const double time = std::max(to - entry.at, 0.0);
        // Marked before the call, so that a rewind made from inside it is not overwritten.
        entry.passed = !entry.tween || time + kSlack >= entry.tween->Length();
        if (const std::shared_ptr tween = entry.tween)
            tween->Seek(time, voice);
        else if (voice == Voice::All)
            Guarded(entry.callback);
    }
}

void TweenState::TravelBack(double to, Voice voice)
{
    const int move = m_Move;
    const double from = std::exchange(m_Position, to);
    for (std::size_t i = m_Entries.size(); i-- > 0 && !IsInterrupted(move);) {
        Entry& entry = m_Entries[i];
        const double end = entry.at + (entry.tween ? entry.tween->Length() : 0);
        // Going back from 3 to 1 with Voice::All, a callback at 2 fires again and is open for the
        // next way forward, one at 3 does not fire, and a tween lying from 0.5 to 1.5 is sought to
        // 0.5.
        entry.passed = end <= to;
        // What lies at the turning point has fired on the way there.
        if (entry.at + kSlack >= from || end < to)
            continue;
        if (entry.tween)
            entry.tween->Seek(std::max(to - entry.at, 0.0), Voice::Silent);
        else if (voice == Voice::All)
            Guarded(entry.callback);
    }
}

} // namespace lk
