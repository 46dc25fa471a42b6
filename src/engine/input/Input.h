#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <string>

// The player's one finger and the keyboard. The window, the bot and tests push events in at any time; once a frame
// they are handed out to the scene and become the state that scripts poll. Positions are in screen units, y up.
namespace lk::Input {

void PushPointerDown(Vec2 position);
void PushPointerMove(Vec2 position);
void PushPointerUp(Vec2 position);
// In notches of the mouse wheel; a positive y scrolls towards the top.
void PushWheel(Vec2 position, Vec2 notches);
// A key that repeats is pushed down again.
void PushKeyDown(Key key);
void PushKeyUp(Key key);
// Typed or pasted text, and what an input method has composed but not yet committed. Both are UTF-8.
void PushText(std::string text);
void PushComposition(std::string text);

// The frame loop's step. Motion is merged, and what follows a release waits for the next frame.
void Process();

Vec2 PointerPosition();
bool PointerHeld();
// These hold for one frame.
bool PointerPressed();
// 1 from the frame of the press to the frame of the release, otherwise 0.
int TouchCount();

// A text field that is being edited keeps the keys to itself.
bool KeyPressed(Key key);
bool KeyReleased(Key key);

} // namespace lk::Input
