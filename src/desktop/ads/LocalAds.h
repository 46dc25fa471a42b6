#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "services/ads/mediation/MediationSdk.h"

namespace lk {

// The mediation SDK on a desktop. Every placement loads at once, and plays as an AdCard or shows as a strip.
class LocalAds : public MediationSdk {
public:
    // The game refuses a reward that comes in under seven seconds.
    static constexpr Seconds kRewardedLength = 7500ms;
    static constexpr Seconds kInterstitialLength = 4s;

    // What real networks do now and then, for tests to ask for.
    enum class Fault { None, NotReady, FailsToPlay, RewardsTwice };
    static inline Fault fault = Fault::None;

    void SetLogDebug(bool) override {}
    void SetChannel(const std::string&) override {}
    void Init(const std::string&, const std::string&) override {}

    void Subscribe(AdFormat format, Handler handler) override { m_Handlers[format] = std::move(handler); }
    void Load(AdFormat format, const std::string& placement, const Extras& extras) override;
    bool IsReady(const std::string& placement) override;
    void Show(const std::string& placement, const Extras& extras) override;
    void HideBanner(const std::string& placement) override;

private:
    void Play(const std::string& placement, bool rewarded);
    void Report(const std::string& placement, std::vector<AdEvent::Kind> kinds);

    std::map<AdFormat, Handler> m_Handlers;
    std::map<std::string, AdFormat> m_Placements;
    bool m_Playing = false;
    Ref<Node> m_Banner;
};

} // namespace lk
