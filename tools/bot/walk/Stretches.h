#pragma once

namespace lk {

class Route;
class Walker;

// Each adds the goals and exits of one stretch of the story (docs/story.md). Route::OfChapter puts them in order.
namespace stretches {

// Takes the phone out, and unlocks or charges it if need be: replays share it, so it may be in any state.
void WakePhone(Walker& w);

void Prologue(Route& route);

void Outside(Route& route);
void Lobby(Route& route);
void FourthFloor(Route& route);
void Mailbox(Route& route);
void Flat401(Route& route);
void Flat402(Route& route);
void DoorOf404(Route& route);
void Flat404(Route& route);
void WayDown(Route& route);

} // namespace stretches

} // namespace lk
