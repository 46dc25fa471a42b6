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
    // Turns the input method on only while something wants text, since it takes keys for itself.
    void UpdateTyping(bool wantedElsewhere);

private:
    Vec2 ToScreen(int x, int y) const;
    glm::ivec2 ToWindow(Vec2 screen) const;
    glm::ivec2 WindowSize() const;
    void Press(Vec2 position);

    SDL_Window* m_Window;
    Vec2 m_Position{0};
    std::optional<Rect> m_TypingArea;
    bool m_Pressed = false;
};

} // namespace lk
