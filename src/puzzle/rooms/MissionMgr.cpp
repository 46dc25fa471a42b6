#include "puzzle/rooms/MissionMgr.h"

#include "data/assets/ABMgr.h"
#include "data/config/ChapterAbCfgs.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/rooms/MissionBase.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopMgr.h"
#include "shell/GameMgr.h"
#include "story/hints/Window_Tips.h"
#include "story/hud/Window_Main.h"
#include "story/phone/Window_Phone.h"
#include "story/screens/Window_Preview.h"
#include "story/screens/Window_Start.h"
#include "ui/curtains/UITransition.h"
#include "ui/windows/WindowManager.h"

namespace lk {
namespace {

constexpr Seconds kCoverTime = 1s;
constexpr Seconds kRevealTime = 500ms;
constexpr Seconds kPreviewRevealTime = 300ms;

std::string ChapterBundle(std::string_view kind)
{
    return fmt::format("m{}_{}", GameDataMgr::PlayingChapter(), kind);
}

void ShowPreview()
{
    LogInfo("需要打开预告界面");
    Window_Preview::OpenWindow();
    UITransition::Hide({}, kPreviewRevealTime);
}

void GiveUp(int chapter)
{
    LogError("Chapter {} cannot be started: its template or its first room is missing", chapter);
    GameMgr::BackToStart();
}

void Reveal()
{
    Window_Main::ShowWindow();
    Window_Start::CloseWindow();
    UITransition::Hide({}, kRevealTime);
}

Routine Enter(int chapter)
{
    co_await GameBase::UICurtainIn(kCoverTime);
    co_await Await(&MissionMgr::LoadAbByChapter);
    const Ref<Window_Main> hud = co_await Await<Ref<Window_Main>>(&Window_Main::OpenWindow);
    hud->InitBagInfo();
    Window_Main::HideWindow();

    GameRoot::Instance->ResetView();
    const Ref<MissionBase> mission = GameRoot::Instance->CreateMission(chapter);
    if (!mission)
        co_return GiveUp(chapter);

    MissionMgr::NowMission = mission;
    mission->Open(Reveal, Unowned([chapter] { GiveUp(chapter); }));
    if (const Ref<Window_Tips> tips = WindowManager::FindWindow<Window_Tips>()) {
        LogInfo("初始化提示");
        tips->Init();
    }
}

} // namespace

void MissionMgr::StartMission(int missionID, bool /*isReView*/)
{
    if (missionID > GameDataMgr::ChapterAbCfgs().maxChapter)
        return UITransition::Play(ShowPreview, kCoverTime);

    GameDataMgr::LoadChapterData(missionID, false);
    // Only the prologue takes a new phone off its first screen, and a deleted or lost record gets round it.
    if (missionID > 0 && GameDataMgr::GetPhoneType() == PhoneType::VerificationCode)
        GameDataMgr::SetPhoneType(PhoneType::ChatList);
    // The bundles get a head start while the curtain comes down.
    LoadAbByChapter();
    GameMgr::Instance->StartRoutine(Enter(missionID));
}

void MissionMgr::LoadAbByChapter(Action loaded)
{
    ABMgr::LoadABListAsync({GetGoodsAbName(), GetTipAbName(), "roletextures"}, true, loaded);
}

void MissionMgr::Clear()
{
    PopMgr::CloseAll();
    PopMgr::Clear();
    if (NowMission)
        NowMission->Close();
}

std::string MissionMgr::GetGoodsAbName()
{
    return ChapterBundle("bagitem");
}

std::string MissionMgr::GetTipAbName()
{
    return ChapterBundle("tip");
}

std::string MissionMgr::GetSoundAbName()
{
    return ChapterBundle("sound");
}

std::string MissionMgr::GetTextruesAbName()
{
    return ChapterBundle("textrues");
}

} // namespace lk
