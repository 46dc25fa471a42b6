/*
 * Turns SDL events into calls on Input, and keeps SDL's text input in step with what the game
 * wants. Handle sorts events by type, and pointer positions pass through ToScreen on the way.
 * Press, motion and Release share m_Pressed and m_Position, so one finger at most is down and a
 * release without a press is dropped. UpdateTyping goes the other way, through ToWindow, to tell
 * the input method where the text stands.
 */
#include "engine/window/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Screen.h"

#include <SDL.h>

namespace lk {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},     {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right}, {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_PERIOD, Key::Period},
    {SDLK_COMMA, Key::Comma}, {SDLK_SLASH, Key::Slash},         {SDLK_m, Key::M},
};

// Takes over a string that SDL allocated.
std::string Adopt(char* text)
{
    // The owner frees the string even if copying it throws. For null it frees nothing, and the
    // result is empty.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

void HandleKey(const SDL_KeyboardEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        Input::PushText(Adopt(SDL_GetClipboardText()));
        return;
    }
    // Keys that are not in the table are ignored, as is the release of V after a paste.
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym)
            down ? Input::PushKeyDown(key) : Input::PushKeyUp(key);
    }
}

} // namespace

WindowInput::WindowInput(SDL_Window* window)
    : m_Window(window)
{
}

void WindowInput::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Press(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        m_Position = ToScreen(event.motion.x, event.motion.y);
        // Without a press the position is only remembered, so the game hears of no hovering.
        if (m_Pressed)
            Input::PushPointerMove(m_Position);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_Position = ToScreen(event.button.x, event.button.y);
            Release();
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::PushWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                         {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::PushText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Input::PushComposition(event.edit.text);
        break;
    case SDL_TEXTEDITING_EXT:
        Input::PushComposition(Adopt(event.editExt.text));
        break;
    default:
        break;
    }
}

bool WindowInput::Continues(const SDL_Event& event) const
{
    return event.type == SDL_KEYUP || (m_Pressed && (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONUP));
}

// The bars beside the picture are no part of the game's screen.
void WindowInput::Press(Vec2 position)
{
    if (m_Pressed || !Rect{{}, Screen::Size()}.Contains(position))
        return;
    m_Pressed = true;
    m_Position = position;
    Input::PushPointerDown(position);
}

void WindowInput::Release()
{
    // Clearing the flag makes a second call do nothing, as when the button comes up after
    // minimising has already released it.
    if (std::exchange(m_Pressed, false))
        Input::PushPointerUp(m_Position);
}

void WindowInput::UpdateTyping(bool wantedElsewhere)
{
    const std::optional<Rect> area = Keyboard::TypingArea();
    if (std::exchange(m_TypingArea, area) != area && area) {
        // Screen y grows upwards and window y downwards, so the top left corner takes max.y.
        const glm::ivec2 topLeft = ToWindow({area->min.x, area->max.y});
        const glm::ivec2 size = ToWindow({area->max.x, area->min.y}) - topLeft;
        const SDL_Rect rect{topLeft.x, topLeft.y, size.x, size.y};
        SDL_SetTextInputRect(&rect);
    }

    const bool wanted = area || wantedElsewhere;
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

// In window units, as SDL's mouse positions are, and not in the drawable's pixels, of which a
// high-density display can have more.
glm::ivec2 WindowInput::WindowSize() const
{
    glm::ivec2 size{};
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return size;
}

glm::ivec2 WindowInput::ToWindow(Vec2 screen) const
{
    const glm::ivec2 window = WindowSize();
    const Viewport viewport = Viewport::Letterbox(window, Screen::Size());
    const glm::ivec2 fromBottom = viewport.corner + glm::ivec2(screen / Screen::Size() * Vec2(viewport.size));
    return {fromBottom.x, window.y - fromBottom.y};
}

Vec2 WindowInput::ToScreen(int x, int y) const
{
    const glm::ivec2 window = WindowSize();
    const Viewport viewport = Viewport::Letterbox(window, Screen::Size());
    // Flips y and aims at the middle of the pixel: in a window 300 high, y = 0 becomes 299.5 and y
    // = 299 becomes 0.5.
    const Vec2 pixelCentre = Vec2(x, window.y - 1 - y) + 0.5f;
    return (pixelCentre - Vec2(viewport.corner)) / Vec2(viewport.size) * Screen::Size();
}

} // namespace lk
