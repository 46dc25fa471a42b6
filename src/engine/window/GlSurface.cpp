#include "engine/window/GlSurface.h"

#include "engine/scene/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <malloc.h>

#include <stdexcept>

namespace lk {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr glm::ivec2 kSmallestWindow{90, 160};

// Pictures pass from the decoding threads to the driver in blocks of megabytes down to tens of kilobytes, and every
// room brings blocks of other sizes. Kept in the heap, each one that goes leaves a hole that the next seldom fits, and
// the heap would grow with every room walked; so a block of a picture is mapped by itself and given back as soon as
// it goes. The threads' smaller allocations share one heap, which keeps what is freed for the next room.
// Until the first picture is on the screen only a large block is mapped apart: the start makes many blocks of tens of
// kilobytes that it keeps, and mapping each by itself made it 5 % slower.
void KeepOneHeap()
{
    constexpr int kKeptBytes = 24 << 20;
    constexpr int kLargePictureBytes = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargePictureBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
}

[[noreturn]] void ThrowNoGl()
{
    throw std::runtime_error(fmt::format("OpenGL ES 3 is needed and could not be started ({}). Install a graphics "
                                         "driver, or the packages libgl1-mesa-dri and libegl-mesa0.",
                                         SDL_GetError()));
}

// With no display SDL falls back on a driver whose windows nobody sees.
bool FellBackToUnseenDriver()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

glm::ivec2 SizeThatFitsDisplay()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Screen::Size();
    const Vec2 scales = Vec2(usable.w, usable.h) * kShareOfDisplay / Screen::Size();
    return glm::round(Screen::Size() * std::min({scales.x, scales.y, 1.f}));
}

} // namespace

void GlSurface::MapSmallPicturesApart()
{
    // Even a button's picture.
    constexpr int kPictureBytes = 64 << 10;
    mallopt(M_MMAP_THRESHOLD, kPictureBytes);
}

GlSurface::Video::Video(bool onDisplay)
{
    KeepOneHeap();
    if (onDisplay) {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    if (FellBackToUnseenDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on. Is DISPLAY or WAYLAND_DISPLAY set?");
    }
}

GlSurface::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface()
    : m_Video(false)
{
    Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

GlSurface::GlSurface(const std::string& title, std::optional<glm::ivec2> size)
    : m_Video(true)
{
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Open(title, size ? *size : SizeThatFitsDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(Handle(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

void GlSurface::Open(const std::string& title, glm::ivec2 size, std::uint32_t flags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    m_Window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 flags | SDL_WINDOW_OPENGL),
                SDL_DestroyWindow};
    if (!m_Window)
        ThrowNoGl();
    m_Context = {SDL_GL_CreateContext(Handle()), SDL_GL_DeleteContext};
    if (!m_Context)
        ThrowNoGl();
}

} // namespace lk
