#pragma once

#include "engine/scene/Routine.h"
#include "puzzle/anim/AnimatorBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "ui/curtains/GameTransition.h"

namespace lk::cutscenes {

// Plays an animator's state to its end; goes on at once when there is none.
inline Await<> Animated(Ref<AnimatorBase> anim, int state)
{
    return Await([anim, state](Action done) { anim ? anim->PlayAnim(state, done) : done(); });
}

// Lowers the curtain and lifts it straight after; goes on once it is down.
inline Await<> Blink(Seconds time)
{
    return Await([time](Action down) {
        GameTransition::Play(down, time);
        GameTransition::Hide({}, time);
    });
}

// Goes on once the room is open.
inline Await<Ref<PanelBase>> Opened(std::string room)
{
    return Await<Ref<PanelBase>>([room](PanelMgr::RoomCallback opened) { PanelMgr::OpenPanel(room, opened); });
}

} // namespace lk::cutscenes
