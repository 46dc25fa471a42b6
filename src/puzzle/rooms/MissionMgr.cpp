#include "puzzle/rooms/MissionMgr.h"

#include "core/Tools.h"
#include "data/assets/ABMgr.h"
#include "data/config/ChapterAbCfgs.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/rooms/MissionBase.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopMgr.h"
#include "shell/GameMgr.h"
#include "shell/LanguageMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "story/hints/Window_Tips.h"
#include "story/hud/Window_Main.h"
#include "story/phone/Window_Phone.h"
#include "story/screens/Window_Preview.h"
#include "story/screens/Window_Start.h"
#include "ui/curtains/UITransition.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>
#include <array>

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

struct DamageAlert {
    int language;
    std::string_view title;
    std::string_view message;
    std::string_view button;
};

// Not from the text tables: they may be as damaged as the chapter. The first is for any other language.
constexpr std::array kDamageAlerts{
    DamageAlert{LanguageMgr::kEnglish, "Damaged game files",
                "This chapter cannot start because the game's files are damaged. Reinstalling the game repairs them "
                "(on a desktop, run ./play).",
                "OK"},
    DamageAlert{LanguageMgr::kSimplifiedChinese, "游戏文件已损坏",
                "游戏文件已损坏，本章无法开始。重新安装游戏即可修复（在电脑上请运行 ./play）。", "确定"},
    DamageAlert{LanguageMgr::kTraditionalChinese, "遊戲檔案已損毀",
                "遊戲檔案已損毀，本章無法開始。重新安裝遊戲即可修復（在電腦上請執行 ./play）。", "確定"},
    DamageAlert{LanguageMgr::kJapanese, "ゲームファイルの破損",
                "ゲームのファイルが破損しているため、この章を始められません。ゲームを再インストールすると修復されます"
                "（パソコンでは ./play を実行してください）。",
                "OK"},
};

// Over the title, once the curtain is up, so that the player sees where the game has gone back to.
Routine TellOfDamage()
{
    co_await Until{[] { return !UITransition::IsPlay(); }};
    const auto found = std::ranges::find(kDamageAlerts, LanguageMgr::GetLanguage(), &DamageAlert::language);
    const DamageAlert& alert = found == kDamageAlerts.end() ? kDamageAlerts.front() : *found;
    Tools::ShowNativeAlert(alert.title, alert.message, alert.button);
}

// Back on the title, the player hears why, where the log would tell only someone at a terminal.
void GiveUp(int chapter)
{
    LogError("Chapter {} cannot be started: its template or its first room is missing", chapter);
    GameMgr::BackToStart([] { GameMgr::Instance->StartRoutine(TellOfDamage()); });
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
    co_await Window_Chat::SayOwedChat();
    co_await Window_Phone::ShowOwedThread();
}

} // namespace

void MissionMgr::StartMission(int missionID, bool /*isReView*/, bool evenUnreleased)
{
    if (missionID > GameDataMgr::ChapterAbCfgs().maxChapter && !evenUnreleased)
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
