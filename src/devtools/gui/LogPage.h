#pragma once

#include "devtools/log/LogViewer.h"

#include <array>

namespace lk::Zentor::Develope {

class MenuFont;

// Draws the log viewer in the current ImGui window: the lines, and a choice of them by level and by a word.
class LogPage {
public:
    void Draw(MenuFont& font);

private:
    void DrawToolbar(MenuFont& font);
    bool IsChosen(const LogViewer::Line& line) const;

    std::array<bool, 3> m_ShowsLevel{true, true, true};
    std::string m_Search;
};

} // namespace lk::Zentor::Develope
