#pragma once

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace lk {

// Turns a window's events into the game's input. SDL reports the first finger on a touch screen as the mouse.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window);

    void Handle(const SDL_Event& event);
    // Whether the event goes on with or ends something that the game has seen begin, so that it must get it too.
    bool Continues(const SDL_Event& event) const;
    // Lifts the finger where it is.
    void Release();

private:
    Vec2 ToScreen(int x, int y) const;
    void Press(Vec2 position);

    SDL_Window* m_Window;
    Vec2 m_Position{0};
    bool m_Pressed = false;
};

} // namespace lk
