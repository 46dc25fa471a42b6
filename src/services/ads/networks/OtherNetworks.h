#pragma once

// The networks whose SDK this build does not carry. They register nothing, so their keys are never ready.

#include "services/ads/networks/AdBase.h"
#include "services/analytics/IAnalytics.h"

namespace lk {

template <class Self>
class AbsentNetwork : public AdBase {
public:
    static void Create(ADTYPE, AdRegistry&) {}

    // Stays empty: nothing creates these networks.
    static inline std::shared_ptr<Self> Instance;
};

class Google_AdmobAdMgr : public AbsentNetwork<Google_AdmobAdMgr> {
public:
    static std::string GetAdMobAppId() { return {}; }
};

class TTAdsMgr : public AbsentNetwork<TTAdsMgr> {
public:
    // Native messages.
    void TTCallBack(const std::string& text);
    void LogCallBack(const std::string& text);
    void InitCallBack(const std::string&) { IsInitOk = true; }
    void InterstitialClose(const std::string& text);
    void RewardClose(const std::string& text);
    void RewardCallBack(const std::string& text);
};

struct PikeADAsset {
    std::string UserId;
    std::string AdAppId;
    std::string AppKey;
    bool HaveInterteristalAd = false;
    bool HaveRecommendAd = false;
    std::string AdmobID;
    bool isCheckUmeng = true;
    std::string payTitle;
    std::string GameName;
    std::string PackageName;
};

class PikeADManager : public AbsentNetwork<PikeADManager> {
public:
    static std::optional<PikeADAsset> GetPikeADConfig();

    void LoadRecommendAd() {}
    void ReLoadReward() {}
};

class EngineAdMgr : public AbsentNetwork<EngineAdMgr> {};
class VungleAdMgr : public AbsentNetwork<VungleAdMgr> {};
class MintegralAdMgr : public AbsentNetwork<MintegralAdMgr> {};
class M4399Ads : public AbsentNetwork<M4399Ads> {};

namespace Z_SDK {

// Its key, A_GDT, stays in the fixed lists of networks, but the controller does not even call its Create.
class GDTAdsMgr : public AdBase {
public:
    static void Create(ADTYPE, AdRegistry&) {}
    void OnEvent(const std::string& /*actionId*/, const AnalyticsParams&) {}

    // Stays empty.
    static inline std::shared_ptr<GDTAdsMgr> adsMgr;
};

} // namespace Z_SDK

} // namespace lk
