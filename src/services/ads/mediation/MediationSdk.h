#pragma once

#include <functional>
#include <map>
#include <string>

namespace lk {

enum class AdFormat { Rewarded, Interstitial, Banner };

struct AdEvent {
    enum class Kind { Loaded, LoadFailed, PlayStarted, PlayEnded, PlayFailed, Clicked, Rewarded, Closed };

    Kind kind;
    std::string placement;
    double price = 0; // of the ad source
    std::string errorCode;
    std::string errorMessage;
};

// The plug-in that serves the ads. It is called on the main thread and reports on a thread of its own.
class MediationSdk {
public:
    using Extras = std::map<std::string, std::string>;
    using Handler = std::function<void(const AdEvent&)>;

    virtual ~MediationSdk() = default;

    virtual void SetLogDebug(bool on) = 0;
    virtual void SetChannel(const std::string& channel) = 0;
    virtual void Init(const std::string& appId, const std::string& appKey) = 0;

    // Replaces the format's handler.
    virtual void Subscribe(AdFormat format, Handler handler) = 0;
    // The placement is kept loaded from now on.
    virtual void Load(AdFormat format, const std::string& placement, const Extras& extras) = 0;
    virtual bool IsReady(const std::string& placement) = 0;
    // A banner shows at the bottom of the screen until it is hidden.
    virtual void Show(const std::string& placement, const Extras& extras) = 0;
    virtual void HideBanner(const std::string& placement) = 0;
};

} // namespace lk
