#pragma once

#include "engine/render/DrawList.h"
#include "engine/window/GlSurface.h"
#include "engine/window/WindowInput.h"

namespace lk {

class Renderer;
class WindowOverlay;

// The game's window, and the loop that runs the game in real time. Minimising it pauses; closing it quits.
class Window {
public:
    // Logged once, which tells a start that failed from one that showed something.
    static constexpr std::string_view kFirstPictureLine = "The first picture is on the screen";

    // Throws, with a message meant for the player, if there is no display or no GL.
    explicit Window(const std::string& title, std::optional<glm::ivec2> size = {});
    ~Window();

    // None takes it off again.
    void SetOverlay(WindowOverlay* overlay) { m_Overlay = overlay; }

    // Steps and shows frames until a quit is asked for, and returns the exit code.
    int Run();

private:
    void HandleEvents();
    void HandleWindowEvent(int kind);
    void SetPaused(bool paused);
    void Present();

    GlSurface m_Surface;
    std::unique_ptr<Renderer> m_Renderer;
    WindowInput m_Input;
    WindowOverlay* m_Overlay = nullptr;
    DrawList m_List;
    int m_FramesHeld = 0;
    int m_QuietFrames = 0;
    bool m_NeedsRedraw = true;
    bool m_HasShownPicture = false;
    bool m_Paused = false;
};

} // namespace lk
