/*
 * Adds switches that change the stored settings, the story's records, the channel and the ads
 * while the game runs. The buttons act through static services and keep no state here, except for
 * the debug switch, whose isDebug field mirrors a stored setting. That field is shared by the
 * caption, the button's action and a routine that loads it late.
 */
#include "devtools/pages/DevelopeTest.h"

#include "core/Tools.h"
#include "core/dispatch/CoroutineManager.h"
#include "data/records/GameDataMgr.h"
#include "devtools/Preconditions.h"
#include "puzzle/locks/LockBase.h"
#include "scene/pops/PopMgr.h"
#include "services/ads/AdsMgr.h"
#include "shell/GameMgr.h"
#include "story/screens/Window_End.h"

namespace lk::Zentor::Develope {

namespace {

constexpr Seconds kReReadDelay = 10s;
constexpr int kGoldGift = 100;

// Follows the pointer at each call rather than keeping a reference. The settings must be loaded by
// then, which is why the buttons that use this are wrapped with RequireGame.
SettingUserData& StoredSettings()
{
    return *GameDataMgr::_SettingUserData;
}

// Writes through the reference after it has been suspended, so the field must outlive the routine.
// It does, since a page lives as long as the process.
Routine ReRead(bool& isDebug)
{
    co_await kReReadDelay;
    // The settings are not loaded while the privacy popup waits for its answer.
    co_await Until{[] { return GameDataMgr::Instance()->IsInitUserData(); }};
    // Read only after both waits; before the second one ends there may be no settings to read.
    isDebug = StoredSettings().IsGameDebug();
}

void RaiseEvilWall()
{
    // The step is recorded as well as the wall shown, so the record and the scene agree.
    GameDataMgr::SaveDo("M2BPoolLock");
    GameBase::ShowEvilWall(true);
}

void SkipTopLock()
{
    const Ref<PopBase> top = PopMgr::GetLasePopBase();
    // With no popup on top, or one without a LockBase, the lock is null and nothing happens.
    if (const Ref<LockBase> lock = top ? top->GetComponent<LockBase>() : nullptr)
        lock->Skip();
}

void ShowInterstitial()
{
    // Does nothing, and reports nothing, when no ad is ready.
    if (AdsMgr::IsInterAdOk())
        AdsMgr::ShowInterstitialAd();
}

} // namespace

void DevelopeTest::Init()
{
    AddDebugSwitch();
    AddStorySwitches();
    AddDelegateButton("设置不看广告", Needing(RequireGame, [] { StoredSettings().SeViewAds(false); }));
    AddDelegateButton("设置看广告", Needing(RequireGame, [] { StoredSettings().SeViewAds(true); }));
    AddDelegateButton("跳转游戏结束", Needing(RequireGame, [] { Window_End::OpenWindow(); }));
    // Needs no wrapper, because SkipTopLock copes with there being no popup.
    AddDelegateButton("机关直接跳过", SkipTopLock);
    AddDelegateButton("可以打开提示更多线索界面", [] { GameDataMgr::m_IsMoreClue = true; });
    AddDelegateButton("设置谷歌渠道", [] { Tools::SetChannelID(ChannelID::GooglePlay); });
    AddDelegateButton("设置TapTap", [] { Tools::SetChannelID(ChannelID::TapTap); });
    AddDelegateButton("看激励广告", Needing(RequireGame, [] { GameMgr::ShowRewardAd(AdsMgr::kFreeGoldAd, {}); }));
    AddDelegateButton("看插页广告", Needing(RequireGame, ShowInterstitial));
    AddDelegateButton("添加100元宝", Needing(RequireGame, [] { StoredSettings().AddGold(kGoldGift); }));
}

void DevelopeTest::AddDebugSwitch()
{
    // Passed as a TextSource, so the caption is built anew at each drawing and follows isDebug.
    const auto caption = [this] { return fmt::format("打开游戏测试模式{}", isDebug ? "True" : "False"); };
    const auto flip = [this] {
        isDebug = !isDebug;
        // Field and setting change together, so that the caption shows what was stored.
        StoredSettings().SetGameDebug(isDebug);
    };
    AddDelegateButton(caption, Needing(RequireGame, flip));
    // Started at once, but it does not touch the field until its waits are over, so Init goes on
    // without delay.
    CoroutineManager::Instance()->StartRoutine(ReRead(isDebug));
}

void DevelopeTest::AddStorySwitches() const
{
    AddDelegateButton("设置手机状态1 聊天", Needing(RequireGame, [] { GameDataMgr::SetPhoneType(1); }));
    AddDelegateButton("第一章开启鬼模式", Needing(RequireChapter, [] { GameDataMgr::SaveDo("UseM1_Item58"); }));
    AddDelegateButton("第二章开启瘴气", Needing(RequireChapter, RaiseEvilWall));
    AddDelegateButton("第二章取消瘴气", Needing(RequireChapter, [] { GameBase::HideEvilWall(true); }));
    AddDelegateButton("第二章显示四角游戏",
                      Needing(RequireChapter, [] { GameDataMgr::SaveDo("M3DisappearEvilWall"); }));
}

} // namespace lk::Zentor::Develope
