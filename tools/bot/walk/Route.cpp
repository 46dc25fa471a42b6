#include "bot/walk/Route.h"

#include "bot/walk/Stretches.h"

namespace lk {

Route Route::OfChapter(int chapter)
{
    using namespace stretches;
    const std::vector<std::vector<void (*)(Route&)>> chapters{
        {Prologue},
        {Outside, Lobby, FourthFloor, Mailbox, Flat401, Flat402, DoorOf404, Flat404, WayDown},
    };

    Route route;
    for (const auto addStretch : chapters.at(chapter))
        addStretch(route);
    return route;
}

void Route::Add(std::vector<std::string> until, std::string room, std::function<void(Walker&)> play)
{
    m_Goals.push_back({std::move(until), std::move(room), std::move(play)});
}

void Route::Exit(std::string from, std::string to, std::string node)
{
    m_Ways.push_back({std::move(from), std::move(to), std::move(node)});
}

const Goal& Route::Next() const
{
    const auto next = std::ranges::find_if(
        m_Goals, [](const Goal& goal) { return std::ranges::none_of(goal.until, Walker::IsDone); });
    if (next == m_Goals.end())
        throw Stuck("The route has no goal left, and the chapter has not ended");
    return *next;
}

std::set<std::string> Route::Rooms() const
{
    std::set<std::string> rooms;
    for (const Goal& goal : m_Goals)
        rooms.insert(goal.room);
    return rooms;
}

// Spreads out from the goal until the start is met.
const Route::Way& Route::FirstWay(const std::string& from, const std::string& to) const
{
    std::vector<std::string> rooms{to};
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        for (const Way& way : m_Ways) {
            if (way.to != rooms[i] || std::ranges::count(rooms, way.from) > 0)
                continue;
            if (way.from == from)
                return way;
            rooms.push_back(way.from);
        }
    }
    throw Stuck(fmt::format("No way leads from {} to {}", from, to));
}

void Route::GoTo(Walker& walker, const std::string& room) const
{
    for (std::size_t moves = 0; Walker::Room() != room; ++moves) {
        if (moves > m_Ways.size())
            throw Stuck(fmt::format("Cannot get from {} to {}", Walker::Room(), room));
        walker.Tap(FirstWay(Walker::Room(), room).node);
        walker.PutEverythingAway();
    }
}

} // namespace lk
