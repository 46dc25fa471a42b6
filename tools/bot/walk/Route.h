#pragma once

#include "bot/walk/Walker.h"

namespace lk {

// One step of the way through a chapter.
struct Goal {
    // It is reached once any of these flags is done. Name a later flag too for a step that a player can do without.
    std::vector<std::string> until;
    std::string room;
    // Finds the player in that room, with nothing open.
    std::function<void(Walker&)> play;
};

// The way through one chapter: its goals in an order that works, and how its rooms connect.
//
//     route.Exit("M1Cellar", "M1Hall", "Stairs");
//     route.Add({"M1ChestLock"}, "M1Cellar", [](Walker& w) {
//         w.Tap("Chest");
//         w.Solve("ChestLock");
//     });
class Route {
public:
    static Route OfChapter(int chapter);

    void Add(std::vector<std::string> until, std::string room, std::function<void(Walker&)> play);
    // The step that leaves the chapter.
    void End(std::string room, std::function<void(Walker&)> play) { Add({}, std::move(room), std::move(play)); }
    // Tapping the node leads from one room to the other, once earlier goals have opened the way.
    void Exit(std::string from, std::string to, std::string node);

    // The first goal that has not been reached.
    const Goal& Next() const;
    // Those in which it has a goal.
    std::set<std::string> Rooms() const;
    void GoTo(Walker& walker, const std::string& room) const;

private:
    struct Way {
        std::string from;
        std::string to;
        std::string node;
    };

    const Way& FirstWay(const std::string& from, const std::string& to) const;

    std::vector<Goal> m_Goals;
    std::vector<Way> m_Ways;
};

} // namespace lk
