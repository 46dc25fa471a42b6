#pragma once

#include "engine/base/Clock.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <stdexcept>

namespace lk {

class DrawList;
class Offscreen;

// The player could not do what it was asked to.
struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

// A finger and a pair of eyes on the virtual clock. It acts only through input events, which take the same way as a
// person's. Points are in screen units, y up. What cannot be done throws Stuck.
class Player {
public:
    static constexpr Seconds kFrameTime{1.0f / 60};
    static constexpr Seconds kPatience = 30s;

    Player();
    ~Player();

    void Step(int frames = 1);
    void Wait(Seconds time);
    // `what` finishes the sentence "Waited in vain for ...".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, Seconds limit = kPatience);
    // For what takes real time, such as a server's answer: frames pass no faster than a person would see them.
    void WaitInRealTime(const std::function<bool()>& condition, std::string_view what, Seconds limit = kPatience);

    // The active nodes that a name or a path stands for. A path may skip levels: "Chest/Wheel2".
    static std::vector<Ref<Node>> FindAll(std::string_view path);
    // Of those, the last that a finger can reach; or none.
    static Ref<Node> FindReachable(std::string_view path);
    // Waits for an active node of that name, reachable or not.
    Ref<Node> Find(std::string_view path);
    // The texts that are on the screen, covered or not.
    static std::vector<std::string> Texts();

    // These wait until a finger can reach the node.
    Vec2 SpotOn(Ref<Node> node);
    void Tap(Ref<Node> node);
    void Tap(std::string_view path);
    // The finger ends on the middle of the other node.
    void Drag(Ref<Node> node, Ref<Node> onto);

    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Press(Vec2 point);
    // In a straight line, at a finger's pace.
    void MoveTo(Vec2 point);
    void Release();
    // Lifts the finger if a move that was broken off has left it down.
    void LetGo();

    void Type(std::string text);
    void PressKey(Key key);

    // Builds the frame's draw list, as the window would.
    const DrawList& Paint();
    // Starts GL at the first call.
    Offscreen& Graphics();
    void Draw();
    void Shot(const std::filesystem::path& file);

    // The listener runs before, or after, every frame from now on. What it throws ends the player's move.
    void BeforeEachFrame(Action listener) { m_FrameStartListeners.push_back(std::move(listener)); }
    void AfterEachFrame(Action listener) { m_FrameListeners.push_back(std::move(listener)); }

private:
    Vec2 m_Finger{0};
    bool m_IsPressing = false;
    std::vector<Action> m_FrameStartListeners;
    std::vector<Action> m_FrameListeners;
    std::unique_ptr<DrawList> m_List;
    std::unique_ptr<Offscreen> m_Offscreen;
};

} // namespace lk
