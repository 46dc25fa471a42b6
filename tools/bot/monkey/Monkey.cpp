/*
 * Plays the game at random, with every draw taken from one seeded generator. Each round of Play
 * consults the watchdog, records where the game is, makes one input and then waits or hands over
 * to the walker or a solver for a while. Targets are drawn by weight, and the counts kept by node
 * path make a target less likely the more often it was chosen. OnFrame runs after each of the
 * player's frames and ends proper play by throwing LostInterest, which PlayProperly catches.
 */
#include "bot/monkey/Monkey.h"

#include "bot/solvers/Solvers.h"
#include "bot/walk/Walk.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Screen.h"
#include "engine/ui/PointerTargets.h"
#include "scene/pops/PopMgr.h"
#include "story/bag/BagItem.h"
#include "story/guide/Guide.h"

namespace lk {

namespace {

// Every frame is painted, but drawing it takes a hundred times as long.
constexpr int kInputsPerDrawing = 1000;
constexpr int kTriesPerTarget = 3;

// How much more or less it likes some buttons: without this it would live in the menus.
constexpr double kFavourite = 8;
constexpr double kEmptySlot = 0.01;
// Weights relative to 1, which is what a name that is not listed gets. They must stay above zero,
// because TakeAim uses them as rates of an exponential distribution.
const std::map<std::string_view, double> kLikings{
    {"Bar", 0.1},         {"Settings", 0.3},    {"Hint", 0.5},     {"Phone", 0.7},    {"Home", 0.6},
    {"Chapters", 0.5},    {"DeleteSaves", 0.5}, {"CloseAd", 0.2},  {"Skip", 0.3},     {"Start", 6},
    {"CloseSettings", 3}, {"CloseHints", 2},    {"ClosePhone", 2}, {"ClosePop", 1.5}, {"ChatArea", 4},
};

constexpr std::string_view kTexts[] = {"0", "7", "480736", " ", "锁", "ö", "<b>", "{0}", "\xF0\x9F\x94\x91"};
constexpr Key kEditingKeys[] = {Key::Enter, Key::Tab,   Key::Backspace, Key::Delete,
                                Key::Left,  Key::Right, Key::Home,      Key::End};

// Ends a moment of proper play, from inside whatever the walker or a solver is doing.
struct LostInterest {};

double Liking(const Node& node)
{
    // Comes before the look-up by name, so an empty slot is rated low whatever it is called.
    if (const Ref<BagItem> slot = node.GetComponent<BagItem>(); slot && slot->IsEmpty())
        return kEmptySlot;
    const auto liking = kLikings.find(node.Name());
    return liking != kLikings.end() ? liking->second : 1;
}

Rect WholeScreen()
{
    return {Vec2(0), Screen::Size()};
}

} // namespace

Monkey::Monkey(Player& player, std::uint64_t seed)
    : m_Player(player)
    , m_Watchdog(player)
    , m_Random(seed)
{
    player.AfterEachFrame({this, &Monkey::OnFrame});
}

bool Monkey::Chance(double probability)
{
    return std::bernoulli_distribution(probability)(m_Random);
}

float Monkey::Between(float min, float max)
{
    return std::lerp(min, max, std::uniform_real_distribution<float>()(m_Random));
}

Vec2 Monkey::PointIn(const Rect& area)
{
    // Braces fix the order of the two draws, x before y, which the same seed needs to give the
    // same point.
    const Vec2 point{Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)};
    // A target may reach over the edge of the screen. The largest coordinate is one less than the
    // size.
    return glm::clamp(point, Vec2(0), Screen::Size() - 1.f);
}

template <class Range>
const auto& Monkey::OneOf(const Range& choices)
{
    // The choices must not be empty, or this would divide by zero.
    return choices[m_Random() % std::size(choices)];
}

// The count of inputs runs on from call to call, and so does the drawing: after Play(600), a
// second Play(600) draws at its 400th input.
void Monkey::Play(int inputs)
{
    // Left to itself it would often start a replay, and never see the room that the save is in.
    if (!m_Favourite && Walker::Room().empty() && Chance(0.85))
        Walker(m_Player).EnterGame();
    for (int i = 0; i < inputs; ++i) {
        m_Watchdog.Check();
        m_Views.insert(Walker::DescribeView());
        ++m_InputsByMoment[Walker::NowPlaying()];
        ++m_Inputs;
        MakeInput();
        if (m_Inputs % kInputsPerDrawing == 0)
            m_Player.Draw();
        Dawdle();
    }
}

std::string Monkey::Summary() const
{
    // A moment that never came up has no entry and counts as 0.
    const auto during = [this](Walker::Moment moment) {
        return m_InputsByMoment.contains(moment) ? m_InputsByMoment.at(moment) : 0;
    };
    return fmt::format("{} inputs on {} things in {} views, {} in cut-scenes, {} in unlock delays", m_Inputs,
                       m_Touches.size(), m_Views.size(), during(Walker::Moment::CutScene),
                       during(Walker::Moment::Unlock));
}

void Monkey::MakeInput()
{
    const auto note = [this](std::string_view what) {
        LogInfo("Monkey {} at {:.2f} s in {}: {}", m_Inputs, Clock::Now().count(), Walker::DescribeView(), what);
    };
    if (Keyboard::TypingArea() && Chance(0.6)) {
        note("types");
        return TypeSomething();
    }
    if (Chance(0.003)) {
        note("minimises the window");
        return Minimise();
    }

    const Aim aim = TakeAim();
    if (Chance(PointerTargets::DragTargetAt(aim.point) ? 0.6 : 0.04)) {
        note("drags " + aim.name);
        return Drag(aim);
    }
    const bool isDouble = Chance(0.15);
    note((isDouble ? "double-taps " : "taps ") + aim.name);
    m_Player.TapAt(aim.point);
    if (isDouble) {
        m_Player.Wait(Seconds(Between(0, 0.15f)));
        // The first tap and the wait may have brought another button under the same point, so it
        // is tested again.
        if (!IsForbidden(aim.point))
            m_Player.TapAt(aim.point);
    }
}

// Mostly the next input comes before the last has had its effect, but ads and fades must end some time.
void Monkey::Dawdle()
{
    // Of the waits, one in a hundred is drawn from up to 9 s, about fifteen in a hundred from up
    // to 1.2 s, and the rest from up to 0.2 s.
    if (!m_Favourite && Chance(0.04))
        PlayProperly();
    else
        m_Player.Wait(Seconds(Between(0, Chance(0.01) ? 9 : Chance(0.15) ? 1.2f : 0.2f)));
}

void Monkey::PlayProperly()
{
    const bool walks = Chance(0.4);
    // In real time, and set before the try block, so that OnFrame can throw from any frame that
    // the walker or solver waits for.
    m_LosesInterestAt = Clock::RealTime() + Seconds(walks ? Between(1, 10) : 15);
    try {
        if (walks) {
            LogInfo("Monkey walks on");
            Walker walker(m_Player);
            Walk(walker);
        } else {
            SolveOpenLock();
        }
    } catch (const LostInterest&) {
    } catch (const Stuck& reason) {
        // A lock may be covered or lack an item. Whether the game can be finished is for a whole walk to tell.
        LogInfo("Monkey gives up: {}", reason.what());
    }
    // Cleared first: with the deadline past, the next frame would throw again, this time outside
    // the try block. The play may have broken off between a press and its release, hence the
    // LetGo.
    m_LosesInterestAt.reset();
    m_Player.LetGo();
}

void Monkey::SolveOpenLock()
{
    const Ref<PopBase> pop = PopMgr::GetLasePopBase();
    const Ref<LockBase> lock = pop ? pop->GetNode().GetComponentInChildren<LockBase>() : nullptr;
    if (lock && !lock->IsSolved() && Walker::IsCalm() && !Walker::IsWindowOpen()) {
        LogInfo("Monkey solves {}", lock->Name());
        Solvers::Solve(m_Player, lock);
    }
}

void Monkey::Minimise()
{
    Frame::SetPaused(true);
    Frame::SetPaused(false);
}

void Monkey::TypeSomething()
{
    if (Chance(0.7))
        m_Player.Type(std::string(OneOf(kTexts)));
    else
        m_Player.PressKey(OneOf(kEditingKeys));
}

void Monkey::Drag(const Aim& aim)
{
    m_Player.Press(aim.point);
    Vec2 point = aim.point;
    do {
        point = PointIn(Chance(0.8) ? Rect::Around(point, Vec2(300)) : WholeScreen());
        m_Player.MoveTo(point);
    } while (Chance(0.3));
    m_Player.Release();
}

Monkey::Aim Monkey::TakeAim()
{
    // A shuffle in which the appealing come first more often.
    std::vector<std::pair<double, Ref<Node>>> targets;
    if (Chance(0.92)) {
        // Each target draws a rank whose mean is 1 / appeal, and the lowest rank goes first. A
        // target leads with a chance of its appeal over the sum of all: with appeals 6 and 1, the
        // first leads six times in seven.
        for (const Ref<Node>& node : PointerTargets::All())
            targets.emplace_back(std::exponential_distribution(Appeal(*node))(m_Random), node);
        // Sorts by rank alone, so the nodes themselves are never compared.
        std::ranges::sort(targets, {}, [](const auto& target) { return target.first; });
    }
    for (const auto& [rank, node] : targets) {
        if (const std::optional<Vec2> spot = SpotOn(node); spot && !IsForbidden(*spot)) {
            ++m_Touches[node->Path()];
            return {*spot, node->Path()};
        }
    }

    // Reached when the shuffle was skipped or no target offered a spot. Such a point adds nothing
    // to the touch counts.
    Vec2 point;
    do {
        point = PointIn(WholeScreen());
    } while (IsForbidden(point));
    return {point, fmt::format("{:.0f} {:.0f}", point.x, Screen::Size().y - point.y)};
}

std::optional<Vec2> Monkey::SpotOn(Ref<Node> node)
{
    // When the node is the guide itself, half the attempts aim at what it points to. The point
    // must still hit the guide to be accepted.
    const Ref<Node> pointedAt = node == Ref<Node>(Guide::Instance) ? Guide::Instance->Target() : nullptr;
    const Rect bounds = PointerTargets::ScreenBounds(pointedAt && Chance(0.5) ? pointedAt : node);
    for (int tries = 0; tries < kTriesPerTarget; ++tries) {
        const Vec2 point = PointIn(bounds);
        // The bounds are only a rectangle, and another node may cover part of it. After three
        // misses TakeAim goes on to the next target.
        if (PointerTargets::TapTargetAt(point) == node || PointerTargets::DragTargetAt(point) == node)
            return point;
    }
    return std::nullopt;
}

bool Monkey::IsForbidden(Vec2 point) const
{
    const Ref<Node> target = PointerTargets::TapTargetAt(point);
    const std::string name = target ? target->Name() : "";
    // The only questions that the title asks are whether to delete saves.
    if (name == "WatchAndDelete" || (name == "DialogYes" && !Player::FindAll("Window_Start").empty()))
        return true;
    return m_Favourite && name == "Home";
}

double Monkey::Appeal(const Node& node) const
{
    const bool isFavourite = m_Favourite && *m_Favourite && node.IsUnder(*m_Favourite);
    // A liking of 1 after three touches gives 1 / sqrt(4) = 0.5. A node under the favourite has 8
    // in place of its liking, and so 4 after as many.
    const auto touches = m_Touches.find(node.Path());
    return (isFavourite ? kFavourite : Liking(node))
           / std::sqrt(1 + (touches != m_Touches.end() ? touches->second : 0));
}

void Monkey::OnFrame()
{
    // Painted before the throw, so the frame that ends proper play is not left out.
    m_Player.Paint();
    if (m_LosesInterestAt && Clock::RealTime() > *m_LosesInterestAt)
        throw LostInterest();
}

} // namespace lk
