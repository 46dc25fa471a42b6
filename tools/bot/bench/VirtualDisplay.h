#pragma once

#include "bot/TempFolder.h"
#include "bot/bench/Process.h"
#include "engine/base/Files.h"

namespace lk {

// An X server that nobody sees, on which this process and its children open their windows from now on.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height)
        : m_Server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-noreset"},
                   m_Folder / "number")
    {
        m_Server.WaitForText(m_Folder / "number", "\n");
        const int number = std::stoi(ReadWholeFile(m_Folder / "number").value());
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

private:
    TempFolder m_Folder;
    Process m_Server;
};

} // namespace lk
