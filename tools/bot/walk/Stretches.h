#pragma once

namespace lk {

class Route;

// Each adds the goals and exits of one stretch of the story (docs/story.md). Route::OfChapter puts them in order.
namespace stretches {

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
