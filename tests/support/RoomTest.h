#pragma once

#include "support/GameTest.h"

namespace lk {

// Runs the real game in the test chapter, tests/content/chapter9, without the way there through the title screen.
class RoomTest : public GameTest {
protected:
    static constexpr int kChapter = 9;

    RoomTest();

    // Starts the game and runs the script once the room is open and takes touches.
    void PlayIn(const std::string& room, const std::function<void(Player&)>& script);
    // Restarts the game and goes on wherever the save says.
    void Resume(const std::function<void(Player&)>& script) { PlayIn("", script); }

    // Another number plays a room of the game itself.
    int chapter = kChapter;
    // Runs with the chapter's record loaded, before the room is: the place to prepare flags, keys and items.
    std::function<void()> beforeRoom = [] {};

    // The first half of PlayIn, for a script given to Play: it asks for the chapter and does not wait.
    void StartChapter(Player& player, const std::string& room);

private:
    TempFolder m_Content;
};

// Waits until no room is loading, no curtain is up and nothing blocks touches, tapping through dialogues and
// the pops of gained items on the way.
void Settle(Player& player);

// Leaves the open room for another, or for a fresh copy of itself.
void EnterRoom(Player& player, const std::string& room);

// Presses a HUD button of the open lock. The skip is paid for as a player would, whatever the build asks.
void PressReset(Player& player);
void PressSkip(Player& player);
void ClosePop(Player& player);
// Taps through whatever is said until the condition holds.
void ReadOnUntil(Player& player, const std::function<bool()>& condition, std::string_view what,
                 Seconds limit = Player::kPatience);
// The HUD and the room's arrows are on the screen.
bool IsHudShown();
// The name of the open room, or nothing between rooms.
std::string OpenRoom();

void SelectItem(Player& player, const std::string& item);
// How many times the saved bag holds the item.
int CountInBag(const std::string& item);

// The component of that class on the active node of that name.
template <class T>
Ref<T> FindIn(Player& player, std::string_view path)
{
    return player.Find(path)->GetComponent<T>();
}

} // namespace lk
