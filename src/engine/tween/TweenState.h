#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace lk {

// What a Tween or a Sequence is a handle to. Only the tween code uses it.
class TweenState {
public:
    // A tween or a callback on a sequence's time line.
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenState> tween;
        Action callback;
        bool passed = false;
    };

    // Every tween that is not part of a sequence, oldest first.
    static std::vector<std::shared_ptr<TweenState>>& All();
    static void UpdateAll();

    bool IsActive() const { return !killed && target; }
    bool IsPlaying() const { return IsActive() && !paused && !complete; }
    // Of all its loops; an endless tween inside a sequence plays once.
    double Length() const { return duration * std::max(loops, 1); }

    void Place(Entry entry);
    void Complete(InnerCallbacks inner);
    void Restart();
    void Kill();

    Ref<Object> target;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;
    std::function<tween::Apply()> begin;
    double lastAppendedAt = 0;

    Action onStart;
    Action onUpdate;
    Action onComplete;
    // The routines that wait for its end, or for its kill.
    std::vector<Action> waiters;

    bool kept = false;
    bool nested = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;

private:
    // Which callbacks a move fires: all, all but those inside a sequence, or none.
    enum class Voice { All, Own, Silent };

    void Advance();
    // A tween that fails costs an error line and itself, not the script that completed it.
    void SeekOrDie(double time, Voice voice);
    void Seek(double time, Voice voice);
    void Show(double timeInLoop, Voice voice);
    void TravelForward(double to, Voice voice);
    void TravelBack(double to, Voice voice);
    void RewindEntries();
    // Its own and those of the tweens inside it.
    void TakeWaiters(std::vector<Action>& into);
    void Rewind();
    // How many times over its whole change has been added, by its own incremental loops or its sequences'.
    int Increments() const { return m_IncrementsAbove + (loopType == LoopType::Incremental ? m_Loop : 0); }
    bool IsInterrupted(int move) const { return move != m_Move || !IsActive(); }

    tween::Apply m_Apply;
    std::vector<Entry> m_Entries;
    double m_Elapsed = 0;
    double m_Position = 0;
    int m_Loop = 0;
    int m_IncrementsAbove = 0;
    // Counts seeks and restarts: one made from a callback supersedes the one that fired the callback.
    int m_Move = 0;
    bool m_Started = false;
    bool m_Completing = false;
};

} // namespace lk
