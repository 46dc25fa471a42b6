#include "bot/walk/Walk.h"

#include "bot/walk/Hints.h"
#include "bot/walk/Route.h"
#include "data/records/GameDataMgr.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {

namespace {

// A goal may be set back by what the last player left half done, but not again and again.
constexpr int kTriesPerGoal = 3;

// The walk may find itself in a replay, or on its way to the title.
constexpr int kMostDetours = 2;
// Longer than a room takes to come to rest.
constexpr Seconds kLookRound = 5s;

// The last chapter's finale has been written: after it there is only the end window, whichever ending it was.
bool IsFinaleWritten()
{
    return GameDataMgr::PlayingChapter() == GameDataMgr::kLastChapter && GameDataMgr::IsDo("M4GameOver");
}

bool IsStoryOver()
{
    return (Player::FindReachable("Window_Preview/Home") || IsFinaleWritten()) && !GameDataMgr::isReview;
}

bool HasEnded()
{
    return Player::FindReachable("Window_Preview/Home") || Player::FindReachable("Window_Start/Start");
}

} // namespace

bool WalkOn(Walker& walker, std::optional<int> steps)
{
    std::map<std::string, int> tries;
    walker.PutEverythingAway();
    // A player back in the game looks round for a moment, in which what the last game left unsaid is said.
    const auto lookRound = Clock::Now() + kLookRound;
    walker.WaitUntil([&] { return !Window_Chat::HasOwedChat() || Clock::Now() > lookRound; }, "what was owed");
    for (int step = 0; !HasEnded(); ++step) {
        if (step == steps)
            return false;

        const int chapter = GameDataMgr::PlayingChapter();
        const Route route = Route::OfChapter(chapter);
        std::mt19937_64* const anyOrder = walker.AnyOrder();
        const Goal* const sideRoad = walker.WantsASideRoad() ? route.ReadySideRoad() : nullptr;
        const Goal& goal = sideRoad ? *sideRoad : anyOrder ? route.AnyReady(*anyOrder) : route.Next();
        const std::string name = goal.until.empty() ? fmt::format("the end of chapter {}", chapter) : goal.Name();
        fmt::print("{:7.1f} s  {}: {}\n", Clock::Now().count(), goal.room, name);
        std::fflush(stdout);
        if (++tries[name] > kTriesPerGoal)
            throw Stuck(fmt::format("Cannot reach {} in {}", name, goal.room));

        // Where the interface is gone there is no bulb to ask.
        if (anyOrder && !sideRoad && !Walker::IsWithoutInterface())
            ExpectATrueHint(walker, route, name);
        // Arriving can be all that the goal needs.
        route.GoTo(walker, goal.room);
        if (sideRoad)
            walker.TookASideRoad();
        if (!goal.IsReached())
            goal.play(walker);
        walker.PutEverythingAway();
        // A goal that was ready must be reached by playing it. If it is not, the route has missed what it needs.
        if (anyOrder && !goal.until.empty() && !goal.IsReached() && GameDataMgr::PlayingChapter() == chapter)
            throw Stuck(fmt::format("{} was ready, and playing it did not reach it", name));
        walker.Look("after-" + name);
    }
    return true;
}

bool Walk(Walker& walker, std::optional<int> steps)
{
    for (int detours = 0; !IsStoryOver(); ++detours) {
        if (detours > kMostDetours)
            throw Stuck("The chapter keeps leading back to the title");
        walker.EnterGame();
        if (!WalkOn(walker, steps))
            return false;
    }
    return true;
}

} // namespace lk
