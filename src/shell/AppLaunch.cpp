/*
 * Runs start-up as a chain: services and privacy, then the logo alongside the loading of
 * configuration and user data, then the authentication pop and the game manager. The two strands
 * meet in IEnum_Init, which waits for the flag that the logo's callback sets. CreateGameManager
 * ends either at the first window or in a request to quit.
 */
#include "shell/AppLaunch.h"

#include "compliance/AuthData.h"
#include "compliance/Authentication_Flow.h"
#include "core/dispatch/Loom.h"
#include "core/platform/Platform.h"
#include "core/storage/DataSaveHelper.h"
#include "data/assets/ABMgr.h"
#include "data/assets/ABNames.h"
#include "data/records/GameDataMgr.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Frame.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "services/cloud/CosMgr.h"
#include "shell/GameMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/LogoTransition.h"
#include "shell/SoundManager.h"
#include "shell/ZSDK.h"
#include "ui/UIRoot.h"

namespace lk {

namespace {

std::vector<std::string> MainLoadScheduleABL()
{
    using enum ABNames;
    return {ToString(font), ToString(starhome), ToString(textures), ToString(prefabs), ToString(gamemgr)};
}

// Callers return right after this; going on would use a bundle or a manager that is not there.
void GiveUp(std::string_view bundle)
{
    LogError("The game cannot start: its bundle \"{}\" is missing or damaged. Running ./play packs it.", bundle);
    Frame::RequestQuit(EXIT_FAILURE);
}

} // namespace

void AppLaunch::InitSettings()
{
    Frame::SetTargetRate(ZSDK::kFrameRate);
    Loom::Initialize();
}

void AppLaunch::AuthicInit()
{
    CosMgr::Instance()->Init(CosMgr::CosProjectName::other, Device::PersistentDataPath() / "zentor",
                             CosMgr::CosRegionType::CN);
    ZSDK::Instance()->Init();
    // Off Android the logo waits for the privacy pop's callback; on Android the agreement is
    // stored at once and the logo follows directly.
    if (!Platform::IsAndroid())
        return Authentication_Flow::ShowPrivacyPop({this, &AppLaunch::ShowLogo});

    Authentication_Flow::Init(nullptr, false, Settings::GetString("build.tapTapClientId"));
    AuthData::SaveAgreement("1");
    ShowLogo();
}

void AppLaunch::ShowLogo()
{
    StartRoutine(IEnum_MainLoad());
    // If the logo's prefab is missing, the callback comes at once, and the wait in IEnum_Init ends
    // without a splash.
    LogoTransition::ShowLogo({this, [this] { isLogoTransComplete = true; }}, nullptr, true);
}

Routine AppLaunch::IEnum_MainLoad()
{
    co_await ABMgr::Init();
    GameDataMgr::Instance()->Init();
    co_await IEnum_Init();
}

Routine AppLaunch::IEnum_Init()
{
    co_await GameMgr::LoadConfigData();
    co_await GameMgr::LoadUserData();

    // Needs both loads finished: the texts come from the loaded tables, and SoundManager::Init
    // reads the saved volumes.
    LanguageMgr::Init();
    SoundManager::Init();
    DataSaveHelper::Start();

    co_await Until{[this] { return isLogoTransComplete; }};
    LogoTransition::RemoveLogo({this, &AppLaunch::LogEnd});
}

void AppLaunch::LogEnd()
{
    // The game goes on loading behind whatever this opens.
    Authentication_Flow::ShowAuthenticationPop(OnAuthenticationEnd, true);
    StartRoutine(CreateGameManager());
}

Routine AppLaunch::CreateGameManager()
{
    const std::vector<std::string> bundles = MainLoadScheduleABL();
    co_await Await([&bundles](Action loaded) { ABMgr::LoadABListAsync(bundles, true, loaded); });
    // The load reports only that it has ended, so each bundle is checked. If textures and prefabs
    // both failed, only textures is named.
    if (const auto missing = std::ranges::find_if_not(bundles, ABMgr::HasAb); missing != bundles.end()) {
        GiveUp(*missing);
        co_return;
    }

    const std::string home = ToString(ABNames::gamemgr);
    const auto prefab = ABMgr::LoadAsset<Prefab>(home, "GameManager");
    const Ref<GameMgr> manager = prefab ? prefab->Instantiate()->GetComponent<GameMgr>() : nullptr;
    // Null for a missing prefab as well as for one without a GameMgr.
    if (!manager) {
        GiveUp(home);
        co_return;
    }
    UIRoot::Instance->Init();
    manager->ShowWindowStart();
}

} // namespace lk
