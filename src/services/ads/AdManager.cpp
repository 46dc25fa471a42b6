/*
 * Passes ad requests on to m_AdCtr and keeps one completion for rewarded ads and one for
 * interstitials. Results come back as bus events or native messages, whose handlers queue a
 * closure. Update empties that queue, so the game's completions run on the main thread. Update
 * also drives the countdown that the WaitTime methods keep to. Init adds the bus handlers, so
 * results sent over the bus before it go unheard here.
 */
#include "services/ads/AdManager.h"

#include "core/Log.h"
#include "core/dispatch/EventCenter.h"
#include "services/ads/NativeCallBack.h"
#include "services/ads/routing/AdRandomCtr.h"

namespace lk {

void AdManager::Describe(Class<AdManager>& c)
{
    c.Method("NativeRewardComplete", &AdManager::NativeRewardComplete);
    c.Method("NativeRewardClose", &AdManager::NativeRewardClose);
    c.Method("NativeInterstitialClose", &AdManager::NativeInterstitialClose);
    c.Method("AdLog", &AdManager::AdLog);
}

void AdManager::Init()
{
    Log::i("===AdManager init");
    isInterstitialWaitTimeOK = false;
    NativeCallBack::Create();
    AdRandomCtr::InitRandomConfig();
    m_AdCtr.Init();

    EventCenter::AddEvent(this, EventCenterName::RewardComplete, {this, &AdManager::OnRewardComplete});
    EventCenter::AddEvent(this, EventCenterName::RewardClose, {this, &AdManager::OnAdRewardClose});
    // Neither event says how the ad ended, so the lambdas supply it: true for a close, false for a
    // failure.
    EventCenter::AddEvent(this, EventCenterName::InterstitialClose, {this, [this] { OnInterstitialClose(true); }});
    EventCenter::AddEvent(this, EventCenterName::RewardFail, {this, &AdManager::RewardFail});
    EventCenter::AddEvent(this, EventCenterName::InterstitialFail, {this, [this] { OnInterstitialClose(false); }});
    m_IsInit = true;
}

// The completion is taken out of pending before it runs, so a second result finds nothing to call,
// even one that comes while the first is still being handled. An empty completion is skipped the
// same way.
Callback<bool> AdManager::Once(std::function<void(bool)> completion)
{
    return Unowned([pending = std::move(completion)](bool result) mutable {
        if (const auto first = std::exchange(pending, nullptr))
            first(result);
    });
}

void AdManager::Update()
{
    CountDown();
    // Closures are taken one at a time, and an empty function ends the loop. Whatever a callback
    // enqueues meanwhile still runs in this frame.
    while (const auto callback = Dequeue())
        Guarded(callback);
    m_AdCtr.Update();
}

void AdManager::ShowRewardAd(Callback<bool> onRewarded, ADTYPE type, Action closedUnrewarded)
{
    // The new pair replaces that of the earlier request before the ad is asked for, whether or not
    // one then shows.
    OnAdRewarded = std::move(onRewarded);
    OnClosedUnrewarded = std::move(closedUnrewarded);
    WarnIfNotInit();
    m_AdCtr.ShowRewardAd(type);
}

void AdManager::ShowRewardAdConfig(Callback<bool> onRewarded)
{
    OnAdRewarded = std::move(onRewarded);
    // Drops the action left by an earlier ShowRewardAd, which would otherwise run when this ad
    // closes.
    OnClosedUnrewarded = {};
    m_AdCtr.ShowRewardAdConfig();
}

void AdManager::ShowInterstitialAd(Callback<bool> onClosed, ADTYPE type)
{
    OnAdInterstitialClose = std::move(onClosed);
    WarnIfNotInit();
    m_AdCtr.ShowInterstitialAd(type);
}

void AdManager::WarnIfNotInit() const
{
    // This warns and no more: the request still goes to the controller.
    if (!m_IsInit)
        Log::w("ZSDK 还未初始化!");
}

bool AdManager::IsInterAd_WaitTimeOk()
{
    return IsCountdownOver() && IsInterAdOk(ADTYPE::A_Auto);
}

void AdManager::ShowInterstitialAd_WaitTime(Callback<bool> onClosed)
{
    // During the wait the request is dropped, and onClosed is not called.
    if (!IsCountdownOver())
        return;
    // The next wait begins with the request, not with the closing of the ad.
    isInterstitialWaitTimeOK = false;
    ShowInterstitialAd(std::move(onClosed), ADTYPE::A_Auto);
}

void AdManager::SetInterstitialAdWaitTime(Seconds wait)
{
    // Sets the running remainder as well as the value for later refills, so a wait in progress
    // starts over at the new length.
    waitTime = interstitialAdWaitTime = wait;
    Log::i(fmt::format("==Set InterstitialAd WaitTime:{}", wait.count()));
}

void AdManager::CountDown()
{
    if (isInterstitialWaitTimeOK)
        return;
    interstitialAdWaitTime -= Clock::Delta();
    // The remainder is refilled as soon as the wait ends, then stands still until the flag is
    // cleared. With the defaults the first wait lasts 180 s and the later ones 5 s.
    if (interstitialAdWaitTime <= 0s) {
        isInterstitialWaitTimeOK = true;
        ResetInterstitialAdWaitTime();
    }
}

bool AdManager::IsCountdownOver() const
{
    if (!isInterstitialWaitTimeOK)
        Log::i(fmt::format("====插页剩余等待时间==== {}", interstitialAdWaitTime.count()));
    return isInterstitialWaitTimeOK;
}

void AdManager::ShowBannerAd()
{
    Log::i("====显示 底部横条广告====");
    m_AdCtr.ShowBannerAd(ADTYPE::A_Auto);
}

void AdManager::HideBannerAd()
{
    Log::i("====隐藏 底部横条广告====");
    m_AdCtr.HideBannerAd();
}

void AdManager::ShowClueAd()
{
    Log::i("====显示 中间方形广告====");
    m_AdCtr.ShowClueAd(ADTYPE::A_Auto);
}

void AdManager::HideClueAd()
{
    Log::i("====隐藏 中间方形广告====");
    m_AdCtr.HideClueAd();
}

// This one message stands for the reward and the close. The reward must be queued first, since it
// clears the action that the close would run for an unrewarded ad.
void AdManager::NativeRewardComplete(const std::string&)
{
    OnRewardComplete();
    OnAdRewardClose();
}

void AdManager::NativeRewardClose(const std::string&)
{
    OnAdRewardClose();
}

void AdManager::NativeInterstitialClose(const std::string&)
{
    OnInterstitialClose(true);
}

void AdManager::AdLog(const std::string& text)
{
    Log::i(text);
}

void AdManager::OnRewardComplete()
{
    Log::i("====:激励发放奖励回调!");
    Enqueue([this] {
        Log::i(fmt::format("OnAdRewarded: {}", bool(OnAdRewarded)));
        // The reward has come, so the close that follows must not run this action. OnAdRewarded
        // stays set for further reports.
        OnClosedUnrewarded = {};
        OnAdRewarded(true);
    });
}

void AdManager::OnAdRewardClose()
{
    Log::i("====:激励广告关闭回调!");
    Enqueue([this] {
        // The action is taken out before it runs, so a second close cannot repeat it, and an
        // action that requests another ad can store a new one without losing it.
        if (const Action closed = std::exchange(OnClosedUnrewarded, {}))
            closed();
        OnRewardClose();
        AdClose();
    });
}

void AdManager::RewardFail()
{
    Log::i("====:激励广告错误!");
    Enqueue([this] {
        // The failure is answered with false below, so a close reported afterwards must not give a
        // second answer.
        OnClosedUnrewarded = {};
        OnAdRewarded(false);
        OnRewardClose();
        AdClose();
    });
}

void AdManager::OnInterstitialClose(bool played)
{
    Log::i("====:插页广告关闭回调!");
    Enqueue([this, played] {
        OnAdInterstitialClose(played);
        AdClose();
    });
}

// Called from network threads while the main thread dequeues, hence the lock.
void AdManager::Enqueue(std::function<void()> callback)
{
    std::scoped_lock lock(m_QueueMutex);
    callbackQueue.push_back(std::move(callback));
}

// The closure is moved out under the lock but runs after its release. The mutex is not recursive,
// so a callback that enqueues could not run while it is held.
std::function<void()> AdManager::Dequeue()
{
    std::scoped_lock lock(m_QueueMutex);
    if (callbackQueue.empty())
        return {};
    std::function<void()> first = std::move(callbackQueue.front());
    callbackQueue.pop_front();
    return first;
}

} // namespace lk
