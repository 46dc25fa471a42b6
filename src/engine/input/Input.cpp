/*
 * Queues input events and plays them out once a frame. The Push functions only append; Process
 * first clears the last frame's edges, then hands the queued events to the dispatcher, the focused
 * text field or the key switches, and last reports where a held finger is. The polling functions
 * read the state this leaves behind, so their answers change only inside Process.
 */
#include "engine/input/Input.h"

#include "engine/input/Keyboard.h"
#include "engine/input/PointerDispatcher.h"

#include <bitset>
#include <deque>

namespace lk::Input {

namespace {

enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };

struct QueuedEvent {
    Kind kind;
    Vec2 position{};
    Vec2 notches{};
    Key key{};
    std::string text{};
};

// One button's state: held lasts, while pressed and released are edges that stay set until
// NextFrame. A quick tap can set both edges in the same frame.
struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;

    // False if it was so already.
    bool Set(bool down)
    {
        // A key that repeats is already held, so it sets no second edge.
        if (std::exchange(held, down) == down)
            return false;
        (down ? pressed : released) = true;
        return true;
    }

    void NextFrame() { pressed = released = false; }
};

constexpr auto kKeyCount = static_cast<size_t>(Key::Count);

std::deque<QueuedEvent> g_Queue;
Vec2 g_Position{};
Switch g_Pointer;
PointerDispatcher g_Dispatcher;
std::array<Switch, kKeyCount> g_Keys;
// Keys that went down in a text field stay its own until they come up, even if they ended the edit.
std::bitset<kKeyCount> g_KeysTaken;

Switch& StateOf(Key key)
{
    return g_Keys.at(static_cast<size_t>(key));
}

void HandleKey(Key key, bool down)
{
    const Ref<TypingHandler> typing = Keyboard::Focus().As<TypingHandler>();
    // A proxy for the bit, so the assignment below writes to g_KeysTaken.
    auto taken = g_KeysTaken[static_cast<size_t>(key)];
    // Typing claims a key on its way down, and repeats stay claimed once the focus has gone: if
    // Enter closes the field, its next repeat reaches neither the field nor the game. Coming up
    // clears the claim, and Set(false) then does nothing unless the key had been held before.
    taken = down && (typing || taken);
    if (!taken)
        StateOf(key).Set(down);
    else if (typing)
        typing->OnKey(key);
}

void Handle(const QueuedEvent& event)
{
    switch (event.kind) {
    case Kind::PointerDown:
        g_Position = event.position;
        if (g_Pointer.Set(true))
            g_Dispatcher.Press(g_Position);
        break;
    case Kind::PointerMove:
        // No handler is told here; Process passes on the latest position once the loop ends, which
        // merges the motion.
        g_Position = event.position;
        break;
    case Kind::PointerUp:
        g_Position = event.position;
        if (g_Pointer.Set(false))
            g_Dispatcher.Release(g_Position);
        break;
    case Kind::Wheel:
        PointerDispatcher::Wheel(event.position, event.notches);
        break;
    case Kind::KeyDown:
    case Kind::KeyUp:
        HandleKey(event.key, event.kind == Kind::KeyDown);
        break;
    case Kind::Text:
        if (const auto typing = Keyboard::Focus().As<TypingHandler>())
            typing->OnText(event.text);
        break;
    case Kind::Composition:
        if (const auto typing = Keyboard::Focus().As<TypingHandler>())
            typing->OnComposition(event.text);
        break;
    }
}

} // namespace

void PushPointerDown(Vec2 position)
{
    g_Queue.push_back({.kind = Kind::PointerDown, .position = position});
}

void PushPointerMove(Vec2 position)
{
    g_Queue.push_back({.kind = Kind::PointerMove, .position = position});
}

void PushPointerUp(Vec2 position)
{
    g_Queue.push_back({.kind = Kind::PointerUp, .position = position});
}

void PushWheel(Vec2 position, Vec2 notches)
{
    g_Queue.push_back({.kind = Kind::Wheel, .position = position, .notches = notches});
}

void PushKeyDown(Key key)
{
    g_Queue.push_back({.kind = Kind::KeyDown, .key = key});
}

void PushKeyUp(Key key)
{
    g_Queue.push_back({.kind = Kind::KeyUp, .key = key});
}

void PushText(std::string text)
{
    g_Queue.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void PushComposition(std::string text)
{
    g_Queue.push_back({.kind = Kind::Composition, .text = std::move(text)});
}

void Process()
{
    g_Pointer.NextFrame();
    for (Switch& key : g_Keys)
        key.NextFrame();

    // A release ends the loop and leaves the rest queued, keys included. For down, up, down, the
    // first frame sees a whole tap and the second press comes a frame later.
    while (!g_Queue.empty() && !g_Pointer.released) {
        const QueuedEvent event = std::move(g_Queue.front());
        g_Queue.pop_front();
        Handle(event);
    }
    if (g_Pointer.held)
        g_Dispatcher.Hold(g_Position);
}

Vec2 PointerPosition()
{
    return g_Position;
}

bool PointerHeld()
{
    return g_Pointer.held;
}

bool PointerPressed()
{
    return g_Pointer.pressed;
}

int TouchCount()
{
    return g_Pointer.held || g_Pointer.released ? 1 : 0;
}

bool KeyPressed(Key key)
{
    return StateOf(key).pressed;
}

bool KeyReleased(Key key)
{
    return StateOf(key).released;
}

} // namespace lk::Input
