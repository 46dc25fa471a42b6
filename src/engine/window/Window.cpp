#include "engine/window/Window.h"

#include "engine/base/Logging.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Screen.h"
#include "engine/system/LateLibrary.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/window/WindowOverlay.h"

#include <SDL.h>

#include <thread>

namespace lk {
namespace {

using SteadyClock = std::chrono::steady_clock;

// After a longer hitch the game goes on from where it was instead of leaping ahead.
constexpr Seconds kLongestStep = 250ms;
// The old frame stays while a new one's pictures are decoded. After this many the game waits for them too, so that a
// scene that wants new pictures every frame is still seen.
constexpr int kMostFramesHeld = 8;
// A scene that has had no input and shown no change for this many frames is painted only every few, to see whether it
// has moved by itself. The game goes on at its full rate.
constexpr int kFramesToRest = 60;
constexpr int kFramesPerLookAtRest = 3;
constexpr int kPausedPollMilliseconds = 250;

SteadyClock::duration FramePeriod()
{
    return SteadyClock::duration(1s) / std::max(Frame::TargetRate(), 1);
}

} // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : m_Surface(title, size)
    , m_Renderer(std::make_unique<Renderer>())
    , m_Input(m_Surface.Handle())
{
}

Window::~Window() = default;

int Window::Run()
{
    auto lastStep = SteadyClock::now() - FramePeriod();
    auto due = SteadyClock::now();
    for (HandleEvents(); !Frame::QuitRequest(); HandleEvents()) {
        if (m_Paused) {
            SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
            lastStep = SteadyClock::now();
            continue;
        }

        const auto now = SteadyClock::now();
        Frame::Step(std::min<Seconds>(now - std::exchange(lastStep, now), kLongestStep));
        m_Input.UpdateTyping(m_Overlay && m_Overlay->IsVisible());
        if (++m_QuietFrames < kFramesToRest || m_QuietFrames % kFramesPerLookAtRest == 0)
            Present();

        due = std::max(due + FramePeriod(), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
    return *Frame::QuitRequest();
}

void Window::HandleEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        m_QuietFrames = 0;
        const bool taken = m_Overlay && m_Overlay->HandleEvent(event);
        if (event.type == SDL_QUIT)
            Frame::RequestQuit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window.event);
        else if (!taken || m_Input.Continues(event))
            m_Input.Handle(event);
    }
}

void Window::HandleWindowEvent(int kind)
{
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
        m_Input.Release();
        SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        SetPaused(false);
        m_NeedsRedraw = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        m_NeedsRedraw = true;
        break;
    default:
        break;
    }
}

void Window::SetPaused(bool paused)
{
    if (std::exchange(m_Paused, paused) != paused)
        Frame::SetPaused(paused);
}

void Window::Present()
{
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(m_Surface.Handle(), &pixels.x, &pixels.y);
    const Viewport viewport = Viewport::Letterbox(pixels, Screen::Size());
    Guarded([&] { PaintCanvases(m_List, static_cast<float>(viewport.size.y) / Screen::Size().y); });

    const bool overlaid = m_Overlay && m_Overlay->IsVisible();
    if (!m_NeedsRedraw && !overlaid && m_Renderer->IsShowing(m_List)) {
        m_Renderer->Textures().Trim();
        return;
    }
    m_QuietFrames = 0;

    // Before the first picture there is no old frame to keep.
    if (m_HasShownPicture && !m_Renderer->Prepare(m_List, viewport) && ++m_FramesHeld <= kMostFramesHeld) {
        // Should the scene go back to what is on show, its pictures must be marked as in use again.
        m_NeedsRedraw = true;
        return;
    }

    m_Renderer->Draw(m_List, 0, viewport);
    if (overlaid)
        Guarded([this] { m_Overlay->Draw(m_Surface.Handle()); });
    SDL_GL_SwapWindow(m_Surface.Handle());
    if (!m_List.Batches().empty() && !std::exchange(m_HasShownPicture, true)) {
        LogInfo("{}", kFirstPictureLine);
        GlSurface::MapSmallPicturesApart();
        // Not before: opening a library holds up the opening of others, such as the graphics driver's.
        LateLibrary::OpenAllAhead();
    }

    m_FramesHeld = 0;
    // One more frame wipes an overlay that has closed.
    m_NeedsRedraw = overlaid;
}

} // namespace lk
