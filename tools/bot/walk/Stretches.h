#pragma once

namespace lk {

class Route;
class Walker;

// Each adds the goals and exits of one stretch of the story (docs/story.md). Route::OfChapter puts them in order.
namespace stretches {

// Takes the phone out, and unlocks or charges it if need be: replays share it, so it may be in any state.
void WakePhone(Walker& w);

void Prologue(Route& route);
// The dark, a side road of the replays: behind the curtain of Su Li's study, and in the cupboard under the courtyard's
// stairs.
void DarkBehindTheCurtain(Route& route);
void DarkUnderTheStairs(Route& route);

void Outside(Route& route);
void Lobby(Route& route);
void FourthFloor(Route& route);
void Mailbox(Route& route);
void Flat401(Route& route);
void Flat402(Route& route);
void DoorOf404(Route& route);
void Flat404(Route& route);
void WayDown(Route& route);

// Chapter 2: the street, the back of the sweet shop and the courtyard; the lantern comes after the bathhouse.
void Street(Route& route);
void BackOfTheShop(Route& route);
void Courtyard(Route& route);
void Lantern(Route& route);
// The supper, the fourth floor that night, its far end and the bathhouse, before the lantern; the end of the chapter
// after it.
void Supper(Route& route);
void FourthFloorThen(Route& route);
void FarEnd(Route& route);
void Bathhouse(Route& route);
void TheEnd(Route& route);

// Chapter 3: the washroom, the ladies' room, the passage, the preparation room and, behind the hall's warehouse door,
// the storeroom.
void Washroom(Route& route);
void LadiesRoom(Route& route);
void Passage3_1(Route& route);
void PreparationRoom(Route& route);
void StorageRoom(Route& route);
// Chapter 3: the viewing room as far as the storeroom's door, which the storeroom needs; the rest of the hall, 303
// and 403 to the hand-over.
void ViewingRoom(Route& route);
void Pharmacy(Route& route);

// Chapter 4, as far as its rooms can be played so far, and its end.
void Stairs(Route& route);
void HerRoom(Route& route);
void Office(Route& route);
void Bedrooms(Route& route);
void ThirdFloor(Route& route);
void HisFlat(Route& route);
void LanternWall(Route& route);
void Altar(Route& route);
void Rooftop(Route& route);

} // namespace stretches

} // namespace lk
