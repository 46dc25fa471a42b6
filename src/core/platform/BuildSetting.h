#pragma once

#include <string>

namespace lk {

// What a build decides about itself: the "build" section of the settings, read once.
struct BuildSetting {
    int db = 0;
    bool isAppBundle = false;
    std::string customArgs;
    std::string privacyUrl;
    std::string termsUrl;

    static const BuildSetting& Setting();
    static void ReLoad();

    static bool IsDB(); // a developer build
    static bool IsAppBundle() { return Setting().isAppBundle; }
    static std::string CustomArgs() { return Setting().customArgs; }
    static std::string PrivacyUrl() { return Setting().privacyUrl; }
    static std::string TermsUrl() { return Setting().termsUrl; }

    // For preparing a build: each changes the record and saves it in the project folder.
    static void SetIsDB(bool isDeveloperBuild);
    static void SetIsAppBundle(bool isAppBundle);
    static void SetCustomArgs(std::string customArgs);
    static void SetPrivacyUrl(std::string url);
    static void SetTermsUrl(std::string url);
    static void Save();
};

} // namespace lk
