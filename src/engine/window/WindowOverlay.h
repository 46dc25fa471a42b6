#pragma once

struct SDL_Window;
union SDL_Event;

namespace lk {

// Something drawn over the game with its own GL calls, which sees the window's events first.
class WindowOverlay {
public:
    virtual ~WindowOverlay() = default;

    // True keeps a press, a key or text from the game.
    virtual bool HandleEvent(const SDL_Event& event) = 0;
    // While it is visible every frame is drawn.
    virtual bool IsVisible() const = 0;
    // The window's context is current.
    virtual void Draw(SDL_Window* window) = 0;
};

} // namespace lk
