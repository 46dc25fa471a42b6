#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <string>

namespace lk::Zentor::Develope {

// The immediate-mode controls that the menu is made of. The window has Dear ImGui behind them, and tests a list.
// Rectangles are in menu units, y down, from the top left of the scroll view that they are in.
class DevGui {
public:
    virtual ~DevGui() = default;

    // True when it was clicked.
    virtual bool Button(Rect place, const std::string& caption) = 0;
    virtual void Label(Rect place, const std::string& text) = 0;
    // True when the text was changed.
    virtual bool TextField(Rect place, std::string& text) = 0;
    virtual void ScrollView(Rect place, Vec2 contentSize, Vec2& scrollPos, const std::function<void()>& contents) = 0;
};

} // namespace lk::Zentor::Develope
