#pragma once

// The networks whose SDK this build does not carry. They register nothing, so their keys are never ready.

#include "services/ads/networks/AdBase.h"

namespace lk {

class AbsentNetwork : public AdBase {
public:
    static void Create(ADTYPE, AdRegistry&) {}
};

class Google_AdmobAdMgr : public AbsentNetwork {
public:
    static std::string GetAdMobAppId() { return {}; }
};

class TTAdsMgr : public AbsentNetwork {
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

class PikeADManager : public AbsentNetwork {
public:
    static std::optional<PikeADAsset> GetPikeADConfig();
};

class EngineAdMgr : public AbsentNetwork {};
class VungleAdMgr : public AbsentNetwork {};
class MintegralAdMgr : public AbsentNetwork {};
class M4399Ads : public AbsentNetwork {};

} // namespace lk
