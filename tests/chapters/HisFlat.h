#pragma once

#include "bot/Player.h"
#include "bot/solvers/Solvers.h"
#include "bot/walk/Walker.h"
#include "data/records/ChapterUserData.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/locks/LockBase.h"
#include "scene/pops/PopMgr.h"

namespace lk {

// Mu Yizhou's flat after its dream, with the remote taken from under the cushion. Once is enough: a restart keeps it.
inline void HoldTheRemote()
{
    if (GameDataMgr::IsDo("TakeM4_Item6"))
        return;
    GameDataMgr::SaveDo("PlayerDreamCG");
    GameDataMgr::SaveDo("TakeM4_Item6");
    GameDataMgr::_ChapterData->AddGoodsItem("M4_Item6");
}

// The remote's four buttons, pressed at the standing fan: the cloth blows off the shrine.
inline void PressTheRemoteAtTheFan(Player& player)
{
    Walker walker(player);
    walker.Tap("StandingFan");
    walker.TapItem("M4_Item6");
    Solvers::Solve(player, PopMgr::BagOpenPop().As<LockBase>());
}

} // namespace lk
