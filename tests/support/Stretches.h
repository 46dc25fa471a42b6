#pragma once

#include "bot/walk/Route.h"
#include "data/records/GameDataMgr.h"

#include <initializer_list>
#include <string_view>

namespace lk {

// For a test that starts partway through a chapter: every goal of these stretches counts as reached, as if the walk
// had played them. What they leave in the bag the test still puts there itself.
inline void ReachAllOf(std::initializer_list<void (*)(Route&)> stretches)
{
    Route before;
    for (const auto stretch : stretches)
        stretch(before);
    for (const Goal& goal : before.Goals()) {
        for (const std::string& flag : goal.until)
            GameDataMgr::SaveDo(flag);
    }
}

// The same for every goal of the chapter's route that comes before the one named.
inline void ReachGoalsBefore(int chapter, std::string_view name)
{
    // Kept by name: the goals live in the route, which a temporary would take with it before the loop begins.
    const Route route = Route::OfChapter(chapter);
    for (const Goal& goal : route.Goals()) {
        if (goal.Name() == name)
            return;
        for (const std::string& flag : goal.until)
            GameDataMgr::SaveDo(flag);
    }
}

} // namespace lk
