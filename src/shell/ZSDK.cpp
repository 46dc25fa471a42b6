/*
 * Starts the service layer once and then keeps three independent routines going on one node: a
 * connectivity poll, a wait for the font bundle and a play-time counter. Init runs when it is
 * called, while the engine's Start launches the routines, so neither waits for the other. The
 * static network check works on the state of the single instance. Messages from outside come in
 * through the methods named in Describe and are handed to callbacks stored on the component
 * beforehand.
 */
#include "shell/ZSDK.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/dispatch/EventCenter.h"
#include "core/dispatch/Loom.h"
#include "core/dispatch/TimeMgr.h"
#include "core/storage/UserData.h"
#include "core/storage/ZipHelper.h"
#include "core/time/GetServerTime.h"
#include "data/assets/Asset.h"
#include "engine/assets/Bundle.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeInit.h"
#include "services/android/AndroidJavaClassMgr.h"
#include "shell/LanguageMgr.h"

namespace lk {

namespace {

// GetNowLanguage returns these numbers and NetworkAlert compares with them; the constants of
// LanguageMgr must be mapped before they are used here.
constexpr int kChinese = 1;
constexpr int kEnglish = 2;
constexpr int kJapanese = 6;

constexpr Seconds kNetworkCheckGap = 3s;
constexpr Seconds kCrashHandlerDelay = 500ms;

// Holds views only, so the texts must outlive it, as the literals in NetworkAlert do.
struct Alert {
    std::string_view title;
    std::string_view message;
    std::string_view button;
};

// Not from the text tables: it may be needed before they are loaded.
Alert NetworkAlert(int language)
{
    if (language == kChinese)
        return {"网络错误", "请打开网络后重启游戏，独立游戏不易，广告是我们唯一的收入来源，还请支持与理解，谢谢！",
                "退出游戏"};
    if (language == kJapanese)
        return {"ネットワークエラー",
                "ネットを開けってゲームを再開してください、ゲームの開発をサポートしてありがとうございます。",
                "クローズ"};
    // Any number other than the two above gets the English text.
    return {
        "Network error",
        "Please enable network and try again, indie game development is not easy, please understand and support us!",
        "Exit"};
}

Ref<ZSDK> AdoptOrCreate()
{
    // A component already in the scene is taken first, so that its bound fields are kept and no
    // second one is made.
    if (const Ref<ZSDK> existing = Scene::FindComponent<ZSDK>())
        return existing;
    // A service may have made the node already, to hang its own under it.
    return MonoSingletonCreator::CreateComponentOnGameObject<ZSDK>("Z_SDK", true);
}

EventCenter::Listener LogAd(std::string_view kind)
{
    // The view is captured, not copied, so kind must be a literal or live as long as the listener.
    // An event whose argument is not a string is logged with an empty name.
    return Unowned([kind](const EventArg& network) {
        const std::string* name = std::get_if<std::string>(&network);
        Log::i(fmt::format("ZSDK====播放{} {} 广告", kind, name ? *name : ""));
    });
}

} // namespace

void ZSDK::Describe(Class<ZSDK>& c)
{
    c.Field("StartNetWorkCheck", &ZSDK::StartNetWorkCheck);
    c.Method("AlertCallBack", &ZSDK::AlertCallBack);
    c.Method("PrivacyCall", &ZSDK::PrivacyCall);
    c.Method("IdafCallBack", &ZSDK::IdafCallBack);
    c.Method("UnZipCallBack", &ZSDK::UnZipCallBack);
}

Ref<ZSDK> ZSDK::Instance()
{
    // The search and the creation run at the first call only; later calls test the same reference
    // again.
    static const Ref<ZSDK> instance = AdoptOrCreate();
    if (!instance)
        LogWarning(" ZSDK is NUll");
    return instance;
}

std::string ZSDK::ChannelName()
{
    return Tools::ChannelName();
}

bool ZSDK::IsHardCore()
{
    return Tools::IsHardCore();
}

int ZSDK::GetNowLanguage()
{
    const int language = LanguageMgr::GetNowLanguage();
    // Anything that is neither Japanese nor English counts as Chinese, so LanguageMgr::kJapanese
    // gives 6 and an unlisted language gives 1.
    return language == LanguageMgr::kJapanese ? kJapanese : language == LanguageMgr::kEnglish ? kEnglish : kChinese;
}

void ZSDK::Init()
{
    if (IsSdkInit)
        return;
    LogInfo("===ZSDK init");
    Frame::SetTargetRate(kFrameRate);
    Loom::Initialize();
    // Zero or less counts as having no NTP time, and only then is the other source asked.
    if (GetServerTime::NTPServerTime() <= 0)
        GetServerTime::DataStandardTime();
    AnalyzeInit::Init();
    AdManager::Create();
    TimeMgr::Instance();

    Log::i(fmt::format("===渠道: {} --渠道ID:{}", ChannelName(), static_cast<int>(Tools::Channel())));
    Log::w(fmt::format("===版本:{}_{}", Tools::GetAppVersion(), Tools::GetAppVersionCode()));
    EventCenter::AddEvent(this, EventCenterName::PlayVideoName, LogAd("激励"));
    EventCenter::AddEvent(this, EventCenterName::PlayInterstitialName, LogAd("插页"));
    // Init returns before this runs, half a second later.
    CallAfter(kCrashHandlerDelay, Tools::InitSelfCrash);
    // Raised last, so the flag reads true only after the calls above have been made.
    IsSdkInit = true;
}

void ZSDK::Start()
{
    StartRoutine(WatchNetwork());
    StartRoutine(WaitForFont());
    StartRoutine(CountPlayTime());
}

void ZSDK::Update()
{
    if (Input::KeyReleased(Key::Back))
        ExitGame();
}

Routine ZSDK::WatchNetwork()
{
    while (true) {
        // The wait comes first, so the first check is three seconds after Start. The loop goes on
        // after the alert, but then each check returns early.
        co_await kNetworkCheckGap;
        CheckAndShowNetworkError();
    }
}

Routine ZSDK::WaitForFont()
{
    // The bundle is fetched only once it is reported present, because the next line uses it
    // without a test.
    co_await Until{[] { return Asset::HasAb("font"); }};
    const std::shared_ptr<Bundle> bundle = Asset::GetAssetBundle("font");
    for (const std::string& name : bundle->Names(AssetKind::Font)) {
        // The first matching name wins and the rest are not loaded; a font that was set earlier is
        // kept.
        if (!font && name.find("HanSans") != std::string::npos)
            font = bundle->Load<Font>(name);
    }
}

Routine ZSDK::CountPlayTime()
{
    while (true) {
        // Each block is credited as it begins: after 12 seconds the additions at 0, 5 and 10 make
        // 15.
        UserData::GetData()->AddTotalTime(static_cast<int>(interval.count()));
        co_await interval;
    }
}

void ZSDK::ShowWeb(const std::string& url)
{
    ShowWebView(url);
}

void ZSDK::ShowWebView(const std::string& url)
{
    AndroidJavaClassMgr::Instance()->ShowPrivacyWeb(url);
}

void ZSDK::ExitGame()
{
    AdManager::Instance()->ExitGame();
}

void ZSDK::CheckAndShowNetworkError()
{
    ZSDK& sdk = *Instance();
    // The exchange stands last, so the flag is raised only when the alert is really about to show.
    // Nothing lowers it again, which limits the alert to one per run.
    if (!sdk.StartNetWorkCheck || Device::Reachability() != NetworkReachability::NotReachable
        || std::exchange(sdk.alertIsShow, true))
        return;
    const Alert alert = NetworkAlert(GetNowLanguage());
    Tools::ShowNativeAlert(alert.title, alert.message, alert.button, "", [] { Frame::RequestQuit(); });
}

void ZSDK::UnZip(const std::string& zipPath, const std::string& targetFolder, UnZipCallback done)
{
    // Copied before the move below empties done. UnZipCallBack answers through this member, which
    // holds the callback of the latest request only.
    OnUnZipCallBack = done;
    ZipHelper::AsyncUnZip(zipPath, targetFolder, std::move(done));
}

void ZSDK::AlertCallBack(const std::string& buttonId) const
{
    OnAlertCallBack(buttonId);
}

void ZSDK::PrivacyCall(const std::string&) const
{
    LogInfo("=====同意了隐私协议========");
    // Runs before the preference is written, so its receiver cannot count on reading GamePrivacyOk
    // yet.
    OnPrivacyCall();
    Preferences::SetInt("GamePrivacyOk", 1);
}

void ZSDK::IdafCallBack(const std::string& advertisingId) const
{
    LogInfo("==IOS IDFA:{}", advertisingId);
    // Stored before the event goes out, so a listener can already read it from Tools.
    Tools::IOSADFA = advertisingId;
    EventCenter::SendEvent(EventCenterName::IDFA, advertisingId);
}

void ZSDK::UnZipCallBack(const std::string& result) const
{
    // Only the text 1 means success; the second argument is empty either way.
    OnUnZipCallBack(result == "1", "");
}

} // namespace lk
