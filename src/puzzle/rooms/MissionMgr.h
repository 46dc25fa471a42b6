#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace lk {

class MissionBase;

// Starts chapters and owns the one being played.
class MissionMgr {
public:
    // A replay is chosen through the review switch of GameDataMgr, before the call; `isReView` changes nothing. A
    // chapter after the last released one shows "to be continued", unless its developers ask for it with
    // `evenUnreleased`.
    static void StartMission(int missionID, bool isReView = false, bool evenUnreleased = false);
    static void LoadAbByChapter(Action loaded = {});
    // Closes the pops and the chapter, on the way back to the title.
    static void Clear();

    // The bundles of the chapter being played.
    static std::string GetGoodsAbName();
    static std::string GetTipAbName();
    static std::string GetSoundAbName();
    static std::string GetTextruesAbName();

    static inline Ref<MissionBase> NowMission;
};

} // namespace lk
