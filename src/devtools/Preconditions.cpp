/*
 * Checks the state that menu actions depend on and logs a warning for the first condition that
 * fails.
 */
#include "devtools/Preconditions.h"

#include "core/Log.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelMgr.h"
#include "shell/GameMgr.h"
#include "story/bag/Bag.h"

namespace lk::Zentor::Develope {

namespace {

// Hands the condition back, so that checks can be chained with &&.
bool Require(bool condition, std::string_view otherwise)
{
    if (!condition)
        Log::w("Develope", otherwise);
    return condition;
}

} // namespace

bool RequireGame()
{
    return Require(static_cast<bool>(GameMgr::Instance), "The game has not started yet");
}

bool RequireChapter()
{
    // The room is asked about only once a chapter is there, so one failure logs one reason.
    return Require(MissionMgr::NowMission && GameDataMgr::_ChapterData && Bag::Instance, "No chapter is being played")
           && Require(!PanelMgr::IsSwitching(), "A room is still loading");
}

} // namespace lk::Zentor::Develope
