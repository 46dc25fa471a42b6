/*
 * Opens the game's window on a virtual display and drives it with real pointer and keyboard events
 * from xdotool, plus a few SDL events pushed by hand. A test is a list of steps that Play works
 * through from inside the frame loop, starting one when the card has heard enough from those
 * before. The card notes clicks, drops, text, Back and pauses in one list, which serves both to
 * pace the steps and to be checked at the end. A separate test checks the errors when a window
 * cannot be opened.
 */
#include "engine/window/Window.h"

#include "bot/bench/VirtualDisplay.h"
#include "engine/Register.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/window/WindowOverlay.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace lk {
namespace {

using testing::ElementsAre;

// A card that can be clicked, dragged and typed into, and tells what happened to it.
class Card : public Component, public PointerClickHandler, public DragHandler, public TypingHandler {
public:
    std::vector<std::string> heard;

private:
    void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
    // The card adds up the deltas it is given, so it stays under the pointer only if they arrive
    // in canvas units and not in window pixels.
    void OnDrag(const PointerEvent& event) override
    {
        GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + event.delta);
    }
    void OnEndDrag(const PointerEvent&) override { heard.emplace_back("drop"); }
    void OnText(std::string_view text) override { heard.emplace_back(text); }
    void OnComposition(std::string_view) override {}
    void OnKey(Key) override {}
    void OnFocusLost() override {}
    Rect TypingArea() const override { return {}; }
    void OnApplicationPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
    void Update() override
    {
        if (Input::KeyPressed(Key::Back))
            heard.emplace_back("back");
    }
};

// Looks on without taking part.
class Spy : public WindowOverlay {
public:
    // Returning false lets the event go on to the game, so the overlay does not disturb the keys
    // under test.
    bool HandleEvent(const SDL_Event&) override { return false; }
    bool IsVisible() const override { return true; }
    void Draw(SDL_Window* drawn) override { window = drawn; }

    SDL_Window* window = nullptr;
};

class RealWindow : public testing::Test {
protected:
    // Once the step before is done, `act` runs; the step is done when the card has heard `untilHeard` things in all.
    struct Step {
        std::function<void()> act;
        std::size_t untilHeard = 0;
    };

    RealWindow()
    {
        // Comes before any node is made, so that the engine's classes are registered when
        // components are added.
        RegisterEngine(ClassRegistry::Instance());
        const Ref<Node> canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        const Ref<Node> card = Node::Create("Card", canvas);
        card->SetSize({60, 60});
        // On a screen of 640 by 1136 the card's centre is 120 from the left and 168 from the top.
        // In a window of 415 by 736 that is about 78 and 109, the point clicked in the first step.
        card->SetAnchoredPosition({-200, 400});
        card->AddComponent<Graphic>();
        m_Card = card->AddComponent<Card>();
    }

    // %1 in the commands is the game's window.
    static Step Xdotool(std::string commands, std::size_t untilHeard)
    {
        // With --sync the search waits until the window exists, and the commands after it act on
        // the window found.
        const std::string line = "xdotool search --sync --name 'Window test' " + commands;
        // The command holds up the frame loop until it returns, so the events it causes are
        // handled in later frames.
        return {[line] { EXPECT_EQ(std::system(line.c_str()), 0) << line; }, untilHeard};
    }

    static void Send(SDL_EventType type, SDL_WindowEventID kind = SDL_WINDOWEVENT_NONE)
    {
        SDL_Event event{.window = {.type = type, .event = static_cast<Uint8>(kind)}};
        SDL_PushEvent(&event);
    }

    // Runs the window's loop until the steps are done. At the end of each frame it checks whether
    // the card has heard the total that the latest step waits for, then starts the next one or,
    // after the last, asks SDL to quit. A step with a total of 0 is done at once, so the next
    // follows a frame later.
    void Play(const std::vector<Step>& steps)
    {
        // An event that gets lost would leave the loop waiting for ever. Past the deadline it
        // quits with code 1, which fails the expectation below and names the step.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        std::size_t next = 0;
        Frame::On(Frame::Phase::End, {m_Card, [&] {
                                          if (std::chrono::steady_clock::now() > deadline)
                                              Frame::RequestQuit(1);
                                          else if (next == 0 || m_Card->heard.size() >= steps[next - 1].untilHeard)
                                              next < steps.size() ? steps[next++].act() : Send(SDL_QUIT);
                                      }});
        EXPECT_EQ(m_Window.Run(), 0) << "stuck at step " << next;
    }

    // Lower than the game's screen.
    VirtualDisplay m_Display{1280, 800};
    // Declared after the display, because members are built in order and the window needs a
    // display to open on.
    Window m_Window{"Window test"};
    Ref<Card> m_Card;
};

TEST_F(RealWindow, ClicksAndDragsLandUnderThePointerAtAnySize)
{
    Play({
        // It opens 415 x 736, to fit the display.
        Xdotool("mousemove --window %1 78 109 click 1", 1),
        // At half size, between bars 340 wide. Where the card was is now a bar.
        Xdotool("windowmove %1 0 0 windowsize --sync %1 1000 568", 1),
        Xdotool("mousemove --window %1 78 109 click 1 mousemove --window %1 400 84 click 1", 2),
        Xdotool("mousedown 1 mousemove --window %1 450 100 mousemove --window %1 500 284 mouseup 1", 3),
    });

    // The second step also clicks where the card used to be. Had that click on the bar counted,
    // there would be three.
    EXPECT_THAT(m_Card->heard, ElementsAre("click", "click", "drop"));
    // At half size the card starts at 400, 84 and is dropped at 500, 284, the window's centre.
    // That is 200 units right and 400 down, from -200, 400 to zero.
    EXPECT_LT(glm::length(m_Card->GetNode().AnchoredPosition()), 1);
}

TEST_F(RealWindow, KeysTextAndMinimisingReachTheGame)
{
    Spy overlay;
    m_Window.SetOverlay(&overlay);
    // Escape arrives as Back without any focus, since the card polls for it. The letter reaches
    // the card as text only after the step that gives it the keyboard, which waits for nothing.
    Play({
        Xdotool("windowfocus --sync %1 getwindowfocus key --window 0 Escape", 1),
        {[this] { Keyboard::SetFocus(m_Card); }},
        Xdotool("key --window 0 a", 2),
        // There is no window manager here to minimise it.
        {[] {
             Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
             Send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
         },
         4},
    });

    EXPECT_THAT(m_Card->heard, ElementsAre("back", "a", "pause", "resume"));
    // Set by Draw, so the overlay was drawn with a real window.
    EXPECT_NE(overlay.window, nullptr);
}

TEST(Window, SaysWhatIsMissing)
{
    const auto open = [] { const Window window("Window test"); };
    // Any of these could lead SDL to a display, so they are cleared before the first attempt. The
    // dummy driver set below opens without a display but offers no OpenGL, which brings out the
    // other error.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("OpenGL ES 3 is needed")));
}

} // namespace
} // namespace lk
