/*
 * Turns a player's moves into input events and steps the game by fixed frames to let them take
 * effect. Every wait and move comes down to Step, which runs the listeners around each frame, so
 * an exception from a listener can break off any of them halfway. Touches by node first wait until
 * a finger can reach it; touches by point act at once. The finger's place and whether it is down
 * are kept between calls, so a press, moves and a release can be made one by one.
 */
#include "bot/Player.h"

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/system/LateLibrary.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Text.h"
#include "engine/window/Offscreen.h"

#include <thread>

namespace lk {

namespace {

// A Wednesday noon in China, so that no run depends on the day it is made.
constexpr std::chrono::sys_seconds kStartDate = std::chrono::sys_days(2025y / 1 / 15) + 4h;
constexpr std::chrono::hours kZone = 8h;

// In screen units per frame: at 60 frames a second, the finger moves 720 units a second.
constexpr float kDragStep = 12;

// For "Chest/Wheel2" the node must be called Wheel2, and some node above it, at any distance, must
// match "Chest". Longer paths repeat this from right to left.
bool Matches(const Node& node, std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0, and the whole path is the name.
    if (node.Name() != path.substr(slash + 1))
        return false;
    if (slash == std::string_view::npos)
        return true;
    for (Ref<Node> ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path.substr(0, slash)))
            return true;
    }
    return false;
}

} // namespace

Player::Player()
    : m_List(std::make_unique<DrawList>())
{
    // A later player in the same process goes on with the clock as it stands; setting it again
    // would turn time back.
    if (!Clock::IsVirtual())
        Clock::MakeVirtual(kStartDate, kZone);
}

// Defined here because the header only declares DrawList and Offscreen, and deleting them needs
// their full types.
Player::~Player() = default;

void Player::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        for (const Callback<>& listener : m_FrameStartListeners)
            listener();
        Frame::Step(kFrameTime);
        for (const Callback<>& listener : m_FrameListeners)
            listener();
    }
}

void Player::Wait(Seconds time)
{
    // Rounds to whole frames: 250 ms is 15 frames, 120 ms is 7.2 and becomes 7, and anything under
    // half a frame passes none.
    Step(static_cast<int>(std::lround(time / kFrameTime)));
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what, Seconds limit)
{
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more at the limit before giving up.
    for (Seconds waited = 0s; !condition(); waited += kFrameTime) {
        if (waited >= limit)
            throw Stuck(fmt::format("Waited in vain for {}", what));
        Step();
    }
}

void Player::WaitInRealTime(const std::function<bool()>& condition, std::string_view what, Seconds limit)
{
    // Sleeps one frame's length for each test that fails. The limit is still counted in frames, so
    // 30 s of them take at least 30 s of real time.
    const auto slowly = [&] {
        if (condition())
            return true;
        std::this_thread::sleep_for(kFrameTime);
        return false;
    };
    WaitUntil(slowly, what, limit);
}

std::vector<Ref<Node>> Player::FindAll(std::string_view path)
{
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& root : Scene::Roots())
        std::ranges::copy_if(root->Subtree(), std::back_inserter(found),
                             [path](Ref<Node> node) { return Matches(*node, path); });
    return found;
}

Ref<Node> Player::FindReachable(std::string_view path)
{
    const std::vector<Ref<Node>> nodes = FindAll(path);
    // Searches from the back, so that among nodes of one name the last is preferred, as in Find.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(),
                                    [](Ref<Node> node) { return PointerTargets::FindSpot(node).has_value(); });
    return found != nodes.rend() ? *found : nullptr;
}

Ref<Node> Player::Find(std::string_view path)
{
    WaitUntil([path] { return !FindAll(path).empty(); }, path);
    // No frame passes between the wait and this second search, so the list cannot be empty.
    return FindAll(path).back();
}

std::vector<std::string> Player::Texts()
{
    std::vector<std::string> texts;
    for (const Ref<Node>& root : Scene::Roots()) {
        for (const Ref<Text>& text : root->GetComponentsInChildren<Text>()) {
            if (text->IsEnabled() && !text->GetText().empty())
                texts.push_back(text->GetText());
        }
    }
    return texts;
}

Vec2 Player::SpotOn(Ref<Node> node)
{
    std::optional<Vec2> spot;
    // The condition stores the spot as it tests it, so the result belongs to the very frame in
    // which the wait ended.
    WaitUntil([&] { return node && (spot = PointerTargets::FindSpot(node)); }, "a way to touch " + node->Path());
    return *spot;
}

void Player::Tap(Ref<Node> node)
{
    TapAt(SpotOn(node));
}

void Player::Tap(std::string_view path)
{
    Ref<Node> node;
    // Looks the path up anew each frame, so a node that appears or is uncovered during the wait is
    // found.
    WaitUntil([&] { return bool(node = FindReachable(path)); }, fmt::format("a way to touch {}", path));
    Tap(node);
}

void Player::Drag(Ref<Node> node, Ref<Node> onto)
{
    // Only the start must be within reach. The target is measured after this wait, since it may
    // have moved meanwhile.
    const Vec2 from = SpotOn(node);
    Drag(from, PointerTargets::ScreenBounds(onto).Centre());
}

void Player::TapAt(Vec2 point)
{
    Press(point);
    Release();
}

void Player::Drag(Vec2 from, Vec2 to)
{
    Press(from);
    MoveTo(to);
    Release();
}

void Player::Press(Vec2 point)
{
    // The state is set before the frame is stepped: if a listener throws in it, LetGo still knows
    // that a finger is down, and where.
    m_Finger = point;
    m_IsPressing = true;
    Input::PushPointerDown(point);
    Step();
}

void Player::MoveTo(Vec2 point)
{
    while (m_Finger != point) {
        const float distance = glm::distance(m_Finger, point);
        // A move of 30 units takes three frames: 12, 12 and 6. The last step copies the point
        // itself, because a rounded sum might not equal it and the loop would not end.
        m_Finger = distance <= kDragStep ? point : glm::mix(m_Finger, point, kDragStep / distance);
        Input::PushPointerMove(m_Finger);
        Step();
    }
}

void Player::Release()
{
    // Cleared before the step, so that an exception in that frame does not make LetGo send a
    // second release.
    m_IsPressing = false;
    Input::PushPointerUp(m_Finger);
    Step();
}

void Player::LetGo()
{
    if (m_IsPressing)
        Release();
}

void Player::Type(std::string text)
{
    Input::PushText(std::move(text));
    Step();
}

void Player::PressKey(Key key)
{
    Input::PushKeyDown(key);
    Step();
    Input::PushKeyUp(key);
    Step();
}

const DrawList& Player::Paint()
{
    // The one list is filled again at each call, so a reference from an earlier call shows the
    // newest frame.
    PaintCanvases(*m_List);
    return *m_List;
}

Offscreen& Player::Graphics()
{
    if (!m_Offscreen) {
        m_Offscreen = std::make_unique<Offscreen>();
        // As the window does, so that no picture or request in a room waits for its library to open. Not before: a
        // thread that allocates before the graphics are set up gets a heap of its own, which later threads share.
        LateLibrary::OpenAllAhead();
    }
    return *m_Offscreen;
}

void Player::Draw()
{
    Graphics().Draw(Paint());
}

void Player::Shot(const std::filesystem::path& file)
{
    // A bare file name has no folder to create, and an empty path would make the call fail.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Graphics().Capture(Paint()).SavePng(file);
}

} // namespace lk
