#include "app/Game.h"
#include "bot/bench/FrameMeter.h"
#include "bot/bench/Measurements.h"
#include "bot/bench/Process.h"
#include "bot/bench/Samples.h"
#include "bot/walk/Route.h"
#include "bot/walk/Walk.h"
#include "data/assets/ABMgr.h"
#include "data/records/GameDataMgr.h"
#include "engine/window/Offscreen.h"
#include "puzzle/rooms/PanelMgr.h"
#include "ui/curtains/GameTransition.h"

#include <malloc.h>
#include <unistd.h>

#include <thread>

namespace lk {

namespace {

// A screen that is up for fewer frames has no median worth the name.
constexpr std::size_t kFramesOfAScreen = 12;
constexpr Seconds kTimeToComeToRest = 5s;
constexpr Seconds kRest = 2s;

constexpr int kRoomChanges = 200;
// Drawing every frame without a graphics card would take many minutes, and no more memory.
constexpr int kFramesPerDrawing = 30;

// `between` runs between the goals, with the player in a room and nothing open.
void WalkGoalByGoal(Walker& walker, std::optional<int> steps, const std::function<void()>& between)
{
    bool ended = Walk(walker, 0);
    for (int step = 0; !ended && step != steps; ++step) {
        between();
        ended = WalkOn(walker, 1);
    }
}

// Sorts the frames of a walk by the screen that they show, and by the entry into a room that they belong to.
class FrameLog {
public:
    FrameLog(Player& player, Samples& samples)
        : m_Player(player)
        , m_Samples(samples)
        , m_Meter(player, [this](const FrameMeter::Cost& cost, const DrawList& list) { Note(cost, list); })
    {
    }

    // Leaves the game alone, and notes what it draws all the same. A phone that rings is meant to.
    void Rest()
    {
        if (GameDataMgr::IsPhoneShake())
            return;
        m_Player.Wait(kTimeToComeToRest);
        const int before = m_Redraws;
        m_Player.Wait(kRest);
        m_Samples.Add("still_room_redraws", (m_Redraws - before) / kRest.count(), Walker::DescribeView());
    }

    void Finish()
    {
        for (const auto& [view, costs] : m_Screens) {
            m_Samples.Add("draw_calls", std::ranges::max(costs, {}, &FrameMeter::Cost::drawCalls).drawCalls, view);
            if (costs.size() < kFramesOfAScreen)
                continue;
            const std::size_t stillFrames = std::ranges::count(costs, false, &FrameMeter::Cost::changed);
            for (const FrameMeter::Cost& cost : costs) {
                m_Samples.Add("frame_time", cost.time.count(), view);
                if (!cost.changed && stillFrames >= kFramesOfAScreen)
                    m_Samples.Add("still_frame_allocations", cost.allocations, view);
            }
        }
    }

private:
    void Note(const FrameMeter::Cost& cost, const DrawList& list)
    {
        m_Screens[Walker::DescribeView()].push_back(cost);
        m_Redraws += cost.changed;

        const Stopwatch stopwatch;
        if (cost.changed || !m_HasPictures)
            m_HasPictures = m_Player.Graphics().Prepare(list);
        NoteEntry(cost.time + stopwatch.Elapsed());

        // Other threads load and decode between real frames. On the virtual clock the next frame would wait for them.
        if (!m_HasPictures || ABMgr::IsAnyLoading())
            std::this_thread::sleep_for(Player::kFrameTime);
    }

    // An entry lasts from the request for the room until the curtain is up again.
    void NoteEntry(Milliseconds frameTime)
    {
        if (PanelMgr::IsSwitching() || m_Stall)
            m_Stall = std::max(m_Stall.value_or(frameTime), frameTime);
        if (m_Stall && !PanelMgr::IsSwitching() && !GameTransition::IsPlay()) {
            const std::string room = Walker::Room();
            m_Samples.Add("room_entry_stall", m_Stall->count(), fmt::format("{}#{}", room, ++m_Entries[room]));
            m_Stall.reset();
        }
    }

    Player& m_Player;
    Samples& m_Samples;
    FrameMeter m_Meter;
    std::map<std::string, std::vector<FrameMeter::Cost>> m_Screens;
    std::map<std::string, int> m_Entries;
    std::optional<Milliseconds> m_Stall;
    int m_Redraws = 0;
    bool m_HasPictures = true;
};

double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Goes round the rooms twice to warm every cache, and then again and again. Every round ends in the same room.
void ChangeRooms(Walker& walker, const Route& route, Samples& samples)
{
    int changes = 0;
    Object counter;
    walker.player.AfterEachFrame({&counter, [&changes, last = Walker::Room()]() mutable {
                                      changes += std::exchange(last, Walker::Room()) != Walker::Room();
                                  }});
    // Only as far as the way goes: a chapter may lead on with no way back.
    const auto round = [&] {
        for (const std::string& room : route.Rooms()) {
            if (route.Leads(Walker::Room(), room))
                route.GoTo(walker, room);
        }
    };

    round();
    round();
    const double resident = ResidentMemory(getpid());
    const double heap = HeapInUse();
    for (changes = 0; changes < kRoomChanges;) {
        const int before = changes;
        round();
        if (changes == before)
            break;
    }
    samples.Add("memory_growth", ResidentMemory(getpid()) - resident, Walker::Room());
    samples.Add("heap_growth", HeapInUse() - heap, Walker::Room());
}

} // namespace

void MeasureWalk(const BenchRun& run)
{
    const Stopwatch stopwatch;
    Player player;
    const Game game(run.options);
    Walker walker(player);
    Walk(walker, run.steps);
    run.samples.Add("walk_speed", Clock::RealTime() / stopwatch.Elapsed());
}

void MeasureFrames(const BenchRun& run)
{
    Player player;
    player.Graphics();
    const Game game(run.options);
    Walker walker(player);
    FrameLog log(player, run.samples);
    WalkGoalByGoal(walker, run.steps, [&] { log.Rest(); });
    log.Finish();
}

void MeasureMemory(const BenchRun& run)
{
    Player player;
    player.Graphics();
    const Game game(run.options);
    Walker walker(player);
    player.AfterEachFrame(Unowned([&player] {
        if (Clock::FrameCount() % kFramesPerDrawing == 0)
            player.Draw();
    }));

    // Later on a chapter may bar the way back.
    std::set<std::string> visited;
    WalkGoalByGoal(walker, run.steps, [&] {
        const Route route = Route::OfChapter(GameDataMgr::PlayingChapter());
        const bool isNew = visited.insert(Walker::Room()).second;
        if (isNew && route.Rooms().size() > 1 && std::ranges::includes(visited, route.Rooms()))
            ChangeRooms(walker, route, run.samples);
    });
    run.samples.Add("peak_memory", PeakMemory(getpid()));
}

} // namespace lk
