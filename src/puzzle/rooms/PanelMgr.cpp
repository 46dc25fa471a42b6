#include "puzzle/rooms/PanelMgr.h"

#include "data/assets/ABMgr.h"
#include "data/config/ChapterAbCfgs.h"
#include "data/records/GameDataMgr.h"
#include "engine/assets/Prefab.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "scene/GameRoot.h"
#include "scene/OperationBase.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"
#include "story/hints/TipsPrefabsBase.h"
#include "ui/curtains/GameTransition.h"

namespace lk {
namespace {

// The chapter that is waiting for a room. A switch that its chapter does not outlive thus ends by itself.
Ref<MissionBase> s_Switching;

PanelAbInfo BundlesOf(const std::string& room)
{
    const PanelAbInfo* listed = GameDataMgr::ChapterAbCfgs().GetPanelAbInfoByPaneName(room);
    PanelAbInfo info = listed ? *listed : PanelAbInfo{.prefabName = room, .abName = room};
    if (std::ranges::count(info.needLoadAbNames, info.abName) == 0)
        info.needLoadAbNames.insert(info.needLoadAbNames.begin(), info.abName);
    return info;
}

Routine Load(std::string room, PanelMgr::RoomCallback loaded)
{
    const PanelAbInfo info = BundlesOf(room);
    co_await Await([&](Action done) { ABMgr::LoadABListAsync(info.needLoadAbNames, true, done); });
    // Reading a room's scene takes longer than a frame should, and so does letting go of it: it is parsed on another
    // thread and kept until the frame after the room is made.
    const auto prefab = co_await Await<std::shared_ptr<Prefab>>(
        [&](AssetCallback<Prefab> done) { ABMgr::LoadPrefabInBackground(info.abName, room, done); });

    const Ref<Node> node = prefab ? prefab->Instantiate(&MissionMgr::NowMission->GetNode()) : nullptr;
    const Ref<PanelBase> panel = node ? node->GetComponent<PanelBase>() : nullptr;
    if (panel) {
        node->SetName(room);
        PanelMgr::PanelInit(node);
    } else {
        LogError("The room '{}' cannot be loaded", room);
        if (node)
            node->DestroyNow();
    }
    loaded(panel);
    co_await NextFrame{};
}

// One faulty object must not leave the rest of the room unusable.
template <class T, class Step>
void InitEach(const Node& node, Step step)
{
    for (const Ref<T>& component : node.GetComponents<T>())
        Guarded([&] { step(*component); });
}

// A pick-up that has been taken hides itself; a completion put back after it (a lock under the room's Pop that
// showed it) must not lay the item in the room again.
bool IsTakenPickUp(const OperationBase& operation)
{
    const records::Complete& complete = operation.m_Complete;
    const auto& hidden = complete.m_GameUI.m_ActiveFalse;
    return !complete.m_GetItemNames.empty() && operation.IsComplete()
           && std::ranges::any_of(hidden, [&](const Ref<Node>& node) { return node.Get() == &operation.GetNode(); });
}

void Dismiss(PanelBase& room)
{
    Guarded([&] { room.Close(); });
    ComponentBase::SettleCompletions(&room);
    room.GetNode().Destroy();
    PanelMgr::UnloadPanelAB(room.Name());
}

} // namespace

void PanelMgr::OpenPanel(const std::string& room, RoomCallback opened, Seconds fade, Action failed)
{
    s_Switching = MissionMgr::NowMission;
    GetPanel(room, Unowned([=](Ref<PanelBase> panel) {
                 if (!panel) {
                     s_Switching = nullptr;
                     return failed();
                 }
                 const Action open = Unowned([=] { DoOpen(panel, fade, Unowned([=] { opened(panel); })); });
                 if (panel->isDrakOpen)
                     GameTransition::Play(open, fade);
                 else
                     open();
             }));
}

void PanelMgr::GetPanel(const std::string& room, RoomCallback loaded)
{
    MissionMgr::NowMission->StartRoutine(Load(room, loaded));
}

void PanelMgr::DoOpen(Ref<PanelBase> room, Seconds fade, Action opened)
{
    s_Switching = nullptr;
    // The chapter may have been left while the curtain came down.
    if (room) {
        if (!room->IsOpen)
            Guarded([&] { room->Open(); });
        Guarded([&] { ComponentBase::SettleOwedCompletions(&room->GetNode()); });
        PopMgr::CloseAll();
        Guarded(opened);
        Guarded([&] { room->Opened(); });

        const Ref<PanelBase> previous = std::exchange(openedPanelBase, room);
        // Showing the lens anew sends the old room's items home before that room goes.
        if (GameRoot::Instance->m_IsMindVision)
            GameBase::ShowMindVision();
        if (previous && previous != room)
            Dismiss(*previous);
    }
    GameTransition::Hide({}, fade);
}

void PanelMgr::PanelInit(Ref<Node> root)
{
    for (const Ref<Node>& node : root->Subtree(Search::IncludeInactive)) {
        if (!node)
            continue;
        InitEach<GameBase>(*node, [](GameBase& object) { object.BaseInit(); });
        InitEach<PopBase>(*node, [](PopBase& pop) { pop.Init(); });
        if (node->GetComponent<PopBase>() && node->Parent() && node->Parent()->Name() == "Pop")
            node->SetActive(false);
        InitEach<PanelBase>(*node, [](PanelBase& room) {
            room.Init();
            room.Close();
        });
        InitEach<OperationBase>(*node, [](OperationBase& operation) { operation.ComponentInit(); });
    }
    for (const Ref<Node>& node : root->Subtree(Search::IncludeInactive)) {
        const Ref<OperationBase> operation = node ? node->GetComponent<OperationBase>() : Ref<OperationBase>();
        if (operation && IsTakenPickUp(*operation))
            node->SetActive(false);
    }
    // Last, because a clue may lie before the lock that draws its answer.
    TipsPrefabsBase::InitAll(root);
}

void PanelMgr::UnloadPanelAB(const std::string& room)
{
    LogInfo("卸载Panel:[{}] ab 资源", room);
}

Ref<PanelBase> PanelMgr::GetOpenedPanelBase()
{
    return openedPanelBase;
}

bool PanelMgr::IsSwitching()
{
    return static_cast<bool>(s_Switching);
}

} // namespace lk
