#pragma once

#include "bot/walk/Walker.h"

#include <random>

namespace lk {

// Where a goal lies in the chain of puzzles.
struct Chain {
    // The goals, each by its first flag, that must be reached before this one can be played.
    std::vector<std::string> after;
    // Flags that the goal stores on its way, before it is reached, and that a hint page may name.
    std::vector<std::string> passing;
    // What else it needs, where that is a state that no goal stands for.
    std::function<bool()> when;
};

// One step of the way through a chapter.
struct Goal {
    // It is reached once any of these flags is done. Name a later flag too for a step that a player can do without.
    std::vector<std::string> until;
    std::string room;
    // Finds the player in that room, with nothing open.
    std::function<void(Walker&)> play;
    Chain chain;

    // The first flag, or "the end" for the step that leaves the chapter.
    std::string Name() const;
    bool IsReached() const;
};

// The way through one chapter: its goals, what each needs, and how its rooms connect. The goals are listed in the
// order in which the plain walk takes them, and each comes after goals listed before it.
//
//     route.Exit("M1Cellar", "M1Hall", "Stairs");
//     route.Add({"M1CandleLit"}, "M1Hall", [](Walker& w) { w.Use("M1_Item7", "Candle"); });
//     route.Add({"M1ChestLock"}, "M1Cellar", {.after = {"M1CandleLit"}}, [](Walker& w) {
//         w.Tap("Chest");
//         w.Solve("M1ChestLock");
//     });
class Route {
public:
    static Route OfChapter(int chapter);

    void Add(std::vector<std::string> until, std::string room, Chain chain, std::function<void(Walker&)> play);
    // A goal that needs nothing.
    void Add(std::vector<std::string> until, std::string room, std::function<void(Walker&)> play)
    {
        Add(std::move(until), std::move(room), {}, std::move(play));
    }
    // The step that leaves the chapter.
    void End(std::string room, Chain chain, std::function<void(Walker&)> play)
    {
        Add({}, std::move(room), std::move(chain), std::move(play));
    }
    // A way that a player may take and the story does not need. The walk takes it only when asked, once it is ready,
    // before the goal that it would take next.
    void SideRoad(std::vector<std::string> until, std::string room, Chain chain, std::function<void(Walker&)> play);
    // Tapping the node leads from one room to the other, once earlier goals have opened the way.
    void Exit(std::string from, std::string to, std::string node);
    // Once the flag is done there is no way back to the goals added so far: those still open are done without, unless
    // the player stands where they can be reached.
    void NoWayBackAfter(std::string flag);

    const std::vector<Goal>& Goals() const { return m_Goals; }
    // None for a name that no goal has.
    const Goal* Find(std::string_view name) const;
    // Not passed, all that it comes after is, and it can be played now.
    bool IsReady(const Goal& goal) const;
    // Reached, or left behind a way that does not lead back to it.
    bool IsPassed(const Goal& goal) const;

    // The first goal that has not been passed.
    const Goal& Next() const;
    // The first side road that is ready; none if there is none.
    const Goal* ReadySideRoad() const;
    // Any goal that is ready, each as likely as the others.
    const Goal& AnyReady(std::mt19937_64& random) const;
    // Those in which it has a goal.
    std::set<std::string> Rooms() const;
    // Whether any exits lead there, open or not.
    bool Leads(const std::string& from, const std::string& to) const;
    void GoTo(Walker& walker, const std::string& room) const;

private:
    struct Way {
        std::string from;
        std::string to;
        std::string node;
    };
    // A way through which the goals listed before it cannot be reached again.
    struct OneWay {
        std::string flag;
        std::size_t goalsBehind;
    };

    const Way* FindFirstWay(const std::string& from, const std::string& to) const;
    const Way& FirstWay(const std::string& from, const std::string& to) const;
    // Each goal comes after goals listed before it, and no two have one name.
    void Check() const;

    std::vector<Goal> m_Goals;
    std::vector<Goal> m_SideRoads;
    std::vector<Way> m_Ways;
    std::vector<OneWay> m_OneWays;
};

} // namespace lk
