#pragma once

#include <string>

namespace lk {

// A channel's ids at the analytics, crash-report and attribution services, from the built-in resource
// "ZSDK/<platform>/<channel>/AnalyzeAsset".
struct AnalyzeAsset {
    std::string BuglyAppID;
    std::string TalkingDataAppId;
    std::string TalkingDataChannel;
    std::string UmengAppKey;
    std::string UmengChannel;
    std::string GDTActionAppID;
    std::string GDTActionSecretKey;
    std::string GDTActionChannel;
    std::string BDActionAppID;
    std::string BDActionAppName;

    // Looked up once per run. Null when the channel has none.
    static const AnalyzeAsset* GetConfig();

    // False, after an alert to the developer, when an id is set for a service that the build does not carry.
    static bool CheckUmeng(const AnalyzeAsset* config);
    static bool CheckGDTAction(const AnalyzeAsset* config);
    static bool CheckBDAction(const AnalyzeAsset* config);
};

// The same for the third analytics service.
struct BeaconAsset {
    std::string AppKey;
    std::string ChannelID;
    std::string Version;

    // Looked up until it is found.
    static BeaconAsset* GetConfig();
    static bool CheckBeacon(const BeaconAsset* config);
};

} // namespace lk
