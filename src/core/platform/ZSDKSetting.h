#pragma once

#include <string>

namespace lk {

// Names the build's distribution channel: the "channel" section of the settings.
struct ZSDKSetting {
    std::string channelName;
    std::string defineSymbols;
    std::string iosChannelName = "IOS";
    std::string iosDefineSymbols;

    const std::string& ChannelName() const { return channelName; }
    const std::string& DefineSymbols() const { return defineSymbols; }

    static const ZSDKSetting& Create(bool reLoad = false);
    static std::string GetChannelName(bool reLoad = false) { return Create(reLoad).channelName; }
    static std::string GetDefineSymbols() { return Create(true).defineSymbols; }

    // For preparing a build: each changes the record and saves it in the project folder.
    static void Save(std::string channelName);
    static void SaveDefineSymbols(std::string symbols);
};

} // namespace lk
