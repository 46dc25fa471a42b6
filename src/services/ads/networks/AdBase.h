#pragma once

#include "services/ads/networks/IAdInterface.h"
#include "services/ads/routing/AdRegistry.h"

namespace lk {

// An entry of the ad registry. It forwards to the network's implementation, once it has one, and announces every
// video and interstitial on the event bus.
class AdBase : public IAdInterface {
public:
    template <class T>
    static std::shared_ptr<T> CreateObj(ADTYPE type)
    {
        const auto entry = std::make_shared<T>();
        entry->adType = type;
        entry->Init();
        return entry;
    }

    // Also registers it. None, after a warning, when the key is taken.
    template <class T>
    static std::shared_ptr<T> CreateObj(ADTYPE type, AdRegistry& registry)
    {
        if (!IsKeyFree(type, registry))
            return nullptr;
        const auto entry = CreateObj<T>(type);
        registry.Add(entry);
        return entry;
    }

    // Alerts the developer when one of the ids is empty.
    static void CheckID(ADTYPE type, const std::vector<std::string>& ids);

    // When the controller starts.
    virtual void RegisterInit() {}
    virtual void Update() {}
    virtual void LoginAccount() {}

    bool IsBannerReady(ADTYPE) override { return Network().IsBannerReady(ADTYPE::A_Auto); }
    void ShowBannerAd(ADTYPE) override { Network().ShowBannerAd(ADTYPE::A_Auto); }
    void HideBannerAd() override { Network().HideBannerAd(); }

    bool IsCubeReady(ADTYPE) override { return Network().IsCubeReady(ADTYPE::A_Auto); }
    void ShowClueAd(ADTYPE) override { Network().ShowClueAd(ADTYPE::A_Auto); }
    void HideClueAd() override { Network().HideClueAd(); }

    bool IsInterAdReady(ADTYPE) override { return Network().IsInterAdReady(ADTYPE::A_Auto); }
    bool IsInterAd_WaitTimeReady(ADTYPE type) override { return Network().IsInterAd_WaitTimeReady(type); }
    void ShowInterstitialAd_WaitTime(ADTYPE type) override { Network().ShowInterstitialAd_WaitTime(type); }
    void ShowInterstitialAd(ADTYPE type) override;

    bool IsRewardAdReady(ADTYPE type) override { return Network().IsRewardAdReady(type); }
    void ShowRewardAd(ADTYPE type) override;
    void ShowRewardAdConfig() override { Network().ShowRewardAdConfig(); }
    void ShowRewardAd2() override { Network().ShowRewardAd2(); }

    bool IsFullScreenVideoAdReady() override { return Network().IsFullScreenVideoAdReady(); }
    void ShowFullScreenVideoAd() override;

    void ShowExpressFeedAd(ADTYPE type) override { Network().ShowExpressFeedAd(type); }
    void HideExpressFeedAd() override { Network().HideExpressFeedAd(); }
    bool IsExpressFeedReady(ADTYPE type) override { return Network().IsExpressFeedReady(type); }

    void OnExitGame() override { Network().OnExitGame(); }

    bool IsInitOk = false;
    ADTYPE adType = ADTYPE::A_Auto;
    std::shared_ptr<IAdInterface> m_IAd;

private:
    static bool IsKeyFree(ADTYPE type, const AdRegistry& registry);

    IAdInterface& Network() const;
};

} // namespace lk
