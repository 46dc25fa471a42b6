/*
 * Fills the slots through which core, data, services and shell code call into layers they do not
 * include, and then starts what runs on its own. The Connect functions store plain functions or
 * small lambdas in CoreHooks, DataHooks and a few static members. Game's constructor calls
 * ConnectHooks before it builds the first scene and RunStartUpHooks after.
 */
#include "app/Hooks.h"

#include "compliance/Authentication_Flow.h"
#include "compliance/verification/Authentication.h"
#include "core/CoreHooks.h"
#include "core/time/GetServerTime.h"
#include "data/DataHooks.h"
#include "desktop/Desktop.h"
#include "devtools/DevelopeManager.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/mediation/TopOnAD.h"
#include "services/analytics/AnalyticsGA.h"
#include "services/analytics/TalkingDataGA.h"
#include "services/android/AndroidJavaClassMgr.h"
#include "services/promotion/PromotionHooks.h"
#include "shell/AppLaunch.h"
#include "shell/LanguageMgr.h"
#include "shell/ZSDK.h"
#include "shell/store/RateMgr.h"
#include "story/hud/Window_Main.h"
#include "story/screens/Window_IntAdToStore.h"
#include "ui/UIRoot.h"

namespace lk {

namespace {

void ConnectServices()
{
    CoreHooks& core = CoreHooks::Get();
    // The instance is fetched at each call, so connecting does not need it to be there yet.
    core.bridge = []() -> NativeBridge& { return *AndroidJavaClassMgr::Instance(); };
    core.analyticsDeviceId = TalkingDataGA::GetDeviceId;

    DataHooks& data = DataHooks::Get();
    data.reportLevel = AnalyticsGA::SetLevel;
    data.reportMissionBegin = AnalyticsGA::OnBegin;
    data.reportMissionCompleted = AnalyticsGA::OnCompleted;
}

void ConnectCompliance()
{
    DataHooks::Get().isAuth = Authentication_Flow::isAuth;
    PromotionHooks::isEn = Authentication_Flow::IsEn;
    PromotionHooks::addChild = Authentication_Flow::AddChild;
    PromotionHooks::removeChild = Authentication_Flow::RmoveChild;
}

void ConnectShell()
{
    CoreHooks& core = CoreHooks::Get();
    core.getText = LanguageMgr::GetText;
    core.setAlertCallBack = [](auto handler) { ZSDK::Instance()->OnAlertCallBack = Unowned(std::move(handler)); };

    DataHooks& data = DataHooks::Get();
    data.language = LanguageMgr::GetLanguage;
    data.setLanguage = LanguageMgr::SetLanguage;
    data.rebuildTexts = LanguageMgr::Init;
    // UIRoot::Instance is read when the hook is called, so this one and the next may be called
    // only while a UIRoot exists.
    data.showTask = [](const std::string& title) { UIRoot::Instance->ShowTask(title); };
    data.showFloatingText = [](const std::string& text) { UIRoot::Instance->ShowFloatingText(text); };
}

void ConnectStory()
{
    AdsMgr::offerStore = [] { Window_IntAdToStore::OpenWindow(); };
    DataHooks::Get().shakePhone = [](bool shake) {
        // Without a main window the request is dropped, not kept for later.
        if (const Ref<Window_Main> hud = Window_Main::GetWindow())
            shake ? hud->StarPhoneShake() : hud->PausePhoneShake();
    };
}

void ConnectDevTools()
{
    // One callback installs another: errors reach the screen by this way only after
    // OnAuthenticationEnd has run.
    AppLaunch::OnAuthenticationEnd = [] {
        Zentor::Develope::DevelopeManager::OnLogCallback = [](const std::string& error) {
            if (UIRoot::Instance)
                UIRoot::Instance->ShowFloatingText(error, true);
        };
    };
}

} // namespace

// No slot is filled by two of the Connect functions, so none undoes what another has set.
void ConnectHooks()
{
    InstallDesktop();
    ConnectServices();
    ConnectCompliance();
    ConnectShell();
    ConnectStory();
    ConnectDevTools();
}

void RunStartUpHooks()
{
    GetServerTime::DataStandardTime();
    Authentication::OnAfterSceneLoadRuntimeMethod();
    TopOnRegister::OnAfterSceneLoadRuntimeMethod();
    Zentor::RateMgr::OnAfterSceneLoadRuntimeMethod();
    Zentor::Develope::DevelopeManager::InitAuto();
}

} // namespace lk
