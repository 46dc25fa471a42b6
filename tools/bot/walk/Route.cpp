/*
 * Puts a chapter's goals and exits together and answers what can be played next and how to walk
 * there. The stretches fill the lists, Check then tests the goals' names and order, and only after
 * that do the queries run. Nothing about progress is stored here: each answer is worked out afresh
 * from the walker's flags and present room, so it also holds when play resumes halfway.
 */
#include "bot/walk/Route.h"

#include "bot/walk/Stretches.h"

namespace lk {

Route Route::OfChapter(int chapter)
{
    using namespace stretches;
    // The order within a chapter matters: a goal may only come after goals already added, and
    // NoWayBackAfter covers just those added before it. Chapters count from 0, and at() throws for
    // a number outside the table.
    const std::vector<std::vector<void (*)(Route&)>> chapters{
        {Prologue, DarkBehindTheCurtain},
        {Outside, Lobby, FourthFloor, Mailbox, Flat401, Flat402, DoorOf404, Flat404, WayDown},
        // The lantern comes after the bathhouse, whose goals find it.
        {Street, BackOfTheShop, Courtyard, DarkUnderTheStairs, Supper, FourthFloorThen, FarEnd, Bathhouse, Lantern,
         TheEnd},
        // The storeroom lies behind the viewing room's door.
        {Washroom, LadiesRoom, Passage3_1, PreparationRoom, ViewingRoom, StorageRoom, Pharmacy},
        {Stairs, HerRoom, Office, Bedrooms, ThirdFloor, HisFlat, Altar, LanternWall, Rooftop},
    };

    Route route;
    for (const auto addStretch : chapters.at(chapter))
        addStretch(route);
    route.Check();
    return route;
}

std::string Goal::Name() const
{
    return until.empty() ? "the end" : until.front();
}

bool Goal::IsReached() const
{
    // The step that leaves the chapter has no flags, so it never counts as reached and Next keeps
    // returning it once all else is passed.
    return std::ranges::any_of(until, Walker::IsDone);
}

void Route::Add(std::vector<std::string> until, std::string room, Chain chain, std::function<void(Walker&)> play)
{
    m_Goals.push_back(
        {.until = std::move(until), .room = std::move(room), .play = std::move(play), .chain = std::move(chain)});
}

void Route::SideRoad(std::vector<std::string> until, std::string room, Chain chain, std::function<void(Walker&)> play)
{
    m_SideRoads.push_back(
        {.until = std::move(until), .room = std::move(room), .play = std::move(play), .chain = std::move(chain)});
}

const Goal* Route::ReadySideRoad() const
{
    const auto ready = std::ranges::find_if(m_SideRoads, [this](const Goal& road) { return IsReady(road); });
    return ready == m_SideRoads.end() ? nullptr : &*ready;
}

void Route::Exit(std::string from, std::string to, std::string node)
{
    m_Ways.push_back({std::move(from), std::move(to), std::move(node)});
}

void Route::NoWayBackAfter(std::string flag)
{
    // The count marks off the goals listed so far. Stairs comes first in its chapter and adds ten
    // goals before its call, so goalsBehind is 10 and covers indices 0 to 9.
    m_OneWays.push_back({.flag = std::move(flag), .goalsBehind = m_Goals.size()});
}

const Goal* Route::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_Goals, name, &Goal::Name);
    return found == m_Goals.end() ? nullptr : &*found;
}

bool Route::IsReady(const Goal& goal) const
{
    // Find's result is used without a null test, which relies on Check having found each name. The
    // extra condition is asked last, once the earlier goals are passed.
    return !IsPassed(goal)
           && std::ranges::all_of(goal.chain.after, [this](const std::string& name) { return IsPassed(*Find(name)); })
           && (!goal.chain.when || goal.chain.when());
}

// A walk never leaves a goal behind: only a player who went on without it has, and then the walk goes on from where
// the player stands. One who still stands before the way, or was sent back there, plays the goal as usual.
bool Route::IsPassed(const Goal& goal) const
{
    if (goal.IsReached())
        return true;
    // Goals are matched by address, so a copy or a side road is not found here and passes only by
    // being reached.
    const auto found = std::ranges::find_if(m_Goals, [&](const Goal& listed) { return &listed == &goal; });
    if (goal.until.empty() || found == m_Goals.end())
        return false;
    const auto index = static_cast<std::size_t>(found - m_Goals.begin());
    return std::ranges::any_of(m_OneWays, [&](const OneWay& way) {
        return index < way.goalsBehind && Walker::IsDone(way.flag) && !Leads(Walker::Room(), goal.room);
    });
}

const Goal& Route::Next() const
{
    const auto next = std::ranges::find_if(m_Goals, [this](const Goal& goal) { return !IsPassed(goal); });
    if (next == m_Goals.end())
        throw Stuck("The route has no goal left, and the chapter has not ended");
    return *next;
}

const Goal& Route::AnyReady(std::mt19937_64& random) const
{
    std::vector<const Goal*> ready;
    for (const Goal& goal : m_Goals) {
        if (IsReady(goal))
            ready.push_back(&goal);
    }
    if (ready.empty())
        throw Stuck(fmt::format("No goal is ready, and {} has not been reached", Next().Name()));
    return *ready[std::uniform_int_distribution<std::size_t>(0, ready.size() - 1)(random)];
}

void Route::Check() const
{
    for (auto goal = m_Goals.begin(); goal != m_Goals.end(); ++goal) {
        // The search stops short of the goal itself, so getting the goal back means no earlier one
        // matched. A second End in one chapter fails here, as both are called "the end".
        if (std::find_if(m_Goals.begin(), goal, [&](const Goal& other) { return other.Name() == goal->Name(); })
            != goal)
            throw std::logic_error(fmt::format("Two goals are called {}", goal->Name()));
        for (const std::string& name : goal->chain.after) {
            if (std::find_if(m_Goals.begin(), goal, [&](const Goal& other) { return other.Name() == name; }) == goal)
                throw std::logic_error(
                    fmt::format("{} comes after {}, which is no goal listed before it", goal->Name(), name));
        }
    }
    for (const Goal& road : m_SideRoads) {
        // A side road may follow any listed goal, but not another side road, because Find looks
        // only among the goals.
        for (const std::string& name : road.chain.after) {
            if (!Find(name))
                throw std::logic_error(
                    fmt::format("The side road {} comes after {}, which is no goal", road.Name(), name));
        }
    }
}

std::set<std::string> Route::Rooms() const
{
    std::set<std::string> rooms;
    for (const Goal& goal : m_Goals)
        rooms.insert(goal.room);
    return rooms;
}

// Spreads out from the goal until the start is met.
const Route::Way* Route::FindFirstWay(const std::string& from, const std::string& to) const
{
    // The list is both the queue and the record of rooms seen, so loops end. With ViewingRoom's
    // exits alone, going from the passage to the store adds the hall first, then meets the passage
    // and returns "IntoHall".
    std::vector<std::string> rooms{to};
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        for (const Way& way : m_Ways) {
            if (way.to != rooms[i] || std::ranges::count(rooms, way.from) > 0)
                continue;
            if (way.from == from)
                return &way;
            rooms.push_back(way.from);
        }
    }
    return nullptr;
}

const Route::Way& Route::FirstWay(const std::string& from, const std::string& to) const
{
    if (const Way* way = FindFirstWay(from, to))
        return *way;
    throw Stuck(fmt::format("No way leads from {} to {}", from, to));
}

bool Route::Leads(const std::string& from, const std::string& to) const
{
    return from == to || FindFirstWay(from, to);
}

void Route::GoTo(Walker& walker, const std::string& room) const
{
    for (std::size_t moves = 0; Walker::Room() != room; ++moves) {
        // The room is read again after each tap, as a tap may not lead where expected. The limit
        // stops endless wandering: with 4 exits, five taps are allowed before it throws.
        if (moves > m_Ways.size())
            throw Stuck(fmt::format("Cannot get from {} to {}", Walker::Room(), room));
        walker.Tap(FirstWay(Walker::Room(), room).node);
        walker.PutEverythingAway();
    }
}

} // namespace lk
