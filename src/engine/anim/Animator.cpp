/*
 * Chooses a clip by an integer state and plays it from its start.
 */
#include "engine/anim/Animator.h"

namespace lk {

void Animator::Describe(Class<Animator>& c)
{
    c.Field("parameter", &Animator::m_Parameter);
    c.Method("SetState", &Animator::SetState);
}

void Animator::SetState(int state)
{
    // m_State begins at 0, so a first SetState(0) would look like no change; this flag makes it
    // play all the same.
    const bool first = !std::exchange(m_WasSet, true);
    if (std::exchange(m_State, state) != state || first)
        PlayState();
}

void Animator::SetInteger(std::string_view parameter, int state)
{
    if (parameter == m_Parameter)
        SetState(state);
    else
        LogError("{} has no parameter '{}'", GetNode().Path(), parameter);
}

void Animator::Replay()
{
    if (CurrentClip())
        PlayFrom(CurrentClip() - Clips().data(), 0s);
}

void Animator::PlayState()
{
    for (std::size_t i = 0; i < Clips().size(); ++i) {
        // A clip without a `state` answers to its index, so the third one answers to 2. The first
        // match in the list wins.
        if (Clips()[i].state.value_or(static_cast<int>(i)) == m_State)
            return PlayFrom(i, 0s);
    }
}

} // namespace lk
