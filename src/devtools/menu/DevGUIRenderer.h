#pragma once

#include "engine/base/Math.h"

// The menu's tree of panels, and which of them is on show.
namespace lk::Zentor::Develope {

class DevGui;
class DevPannel;

namespace DevGUIRenderer {

// Lets every page add its entries, and goes to the root. Once in a process.
void Init();

DevPannel& root();
// None is ignored. The panel stays the current one while the menu is closed.
void SetPannel(DevPannel* panel);

bool IsOpen();
void ToggleVisible(bool open);

void OnGUI(DevGui& gui);

bool IsLandscape();
// The game's screen in menu units.
Vec2 ScreenSize();

} // namespace DevGUIRenderer

} // namespace lk::Zentor::Develope
