/*
 * Moves the player between title and game, and puts rewards behind ads. LoadStartHome fills
 * m_StartHome at most once while a title stands, and BackToStart clears away the chapter as part
 * of a curtain transition. Instance is set in Awake, so ShowStartHome and BackToStart need a
 * living manager, whereas LoadConfigData and LoadUserData use GameDataMgr alone and run before the
 * manager is created.
 */
#include "shell/GameMgr.h"

#include "core/Tools.h"
#include "core/platform/Platform.h"
#include "data/assets/ABMgr.h"
#include "data/config/CheckNewConfig.h"
#include "data/records/GameDataMgr.h"
#include "engine/assets/Prefab.h"
#include "engine/system/Settings.h"
#include "puzzle/rooms/MissionMgr.h"
#include "scene/GameRoot.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "story/hud/Window_CW.h"
#include "story/hud/Window_Main.h"
#include "story/phone/Window_Phone.h"
#include "story/screens/Window_Declaration.h"
#include "story/screens/Window_End.h"
#include "story/screens/Window_Start.h"
#include "ui/UIRoot.h"
#include "ui/curtains/UITransition.h"

namespace lk {

namespace {

constexpr Seconds kInterstitialWait = 180s;

} // namespace

void GameMgr::ShowWindowStart()
{
    AdsMgr::lastShowAdTime = Tools::GetServerTime();
    AdManager::Instance()->SetInterstitialAdWaitTime(kInterstitialWait);
    // On iOS the start window waits for the title scene; elsewhere the declaration opens first and
    // the title loads behind it.
    if (Platform::IsiOS()) {
        LoadStartHome([] { Window_Start::OpenWindow(); });
    } else {
        Window_Declaration::OpenWindow();
        LoadStartHome({});
    }
    CheckNewConfig();
    Tools::GetIdfa();
}

void GameMgr::ShowStartHome(bool show)
{
    // Before the title has loaded this does nothing, and the wish is not remembered for later.
    if (Instance->m_StartHome)
        Instance->m_StartHome->SetActive(show);
}

void GameMgr::LoadStartHome(Action loaded)
{
    // With a title already standing, `loaded` is not called.
    if (m_StartHome)
        return;
    ABMgr::LoadAssetAsync<Prefab>("starhome", "StartHome",
                                  {this, [this, loaded](const std::shared_ptr<Prefab>& prefab) {
                                       // Checked again on arrival, since two requests can overlap
                                       // before the first answers; the later one then creates no
                                       // second title. `loaded` runs even after a failed load, so
                                       // the start window on iOS still opens.
                                       if (prefab && !m_StartHome)
                                           m_StartHome = prefab->Instantiate(&GetNode());
                                       loaded();
                                   }});
}

Routine GameMgr::LoadConfigData()
{
    return GameDataMgr::Instance()->InitConfigData();
}

Routine GameMgr::LoadUserData()
{
    co_await GameDataMgr::Instance()->InitUserData();
    // The end of InitUserData's routine is not taken as proof that the data is ready; the flag
    // must hold too.
    co_await Until{[] { return GameDataMgr::Instance()->IsInitUserData(); }};
}

void GameMgr::CheckNewConfig()
{
    // The lk:: is needed, because inside this class the plain name means the method.
    lk::CheckNewConfig::Instance()->Check(Settings::GetString("build.configServer"), true,
                                          {this, [this](bool updated) {
                                               if (updated)
                                                   StartRoutine(GameDataMgr::Instance()->ReLoadConfig());
                                           }});
}

void GameMgr::BackToStart(Action action)
{
    // Copies the action, since the curtain may call this after BackToStart has returned.
    const auto leaveChapter = [action] {
        Instance->LoadStartHome({});
        Window_Start::OpenWindow();
        Window_Main::HideWindow();
        Window_Chat::HideWindow();
        Window_End::HideWindow();
        Window_Phone::HideWindow();
        MissionMgr::Clear();
        // Closing a pop may have started its closing chat.
        Window_Chat::HideWindow();
        GameRoot::Instance->ResetView();
        UIRoot::Instance->ClearMessages();
        UITransition::Hide({}, 500ms);
        action();
    };
    UITransition::Play({Instance, leaveChapter}, 1s);
}

bool GameMgr::IsPay()
{
    return Tools::GetChannelID() == ChannelID::GooglePlay;
}

void GameMgr::ShowRewardAd(int rewardAdType, Action action, Action unpaid)
{
    // When the player's settings ask for no ads, the action runs at once and `unpaid` is dropped.
    if (!GameDataMgr::_SettingUserData->IsViewAds()) {
        action();
        return;
    }
    LogInfo("==AD ok");
    // With no ad ready, neither the action nor `unpaid` runs; the player gets the notice handed
    // over here.
    if (!AdsMgr::IsRewardAdOk(Window_CW::OpenAdNotReady))
        return;
    LogInfo("==show AD");
    AdsMgr::ShowRewardAd(rewardAdType, Unowned([action, unpaid](bool paid) {
                             if (paid)
                                 return action();
                             Window_CW::OpenAdNotReady();
                             if (unpaid)
                                 unpaid();
                         }),
                         unpaid);
}

} // namespace lk
