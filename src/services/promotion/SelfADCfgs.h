#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lk {

// Another app of the maker, as the popup shows it.
struct Promotion {
    std::string appName;
    std::string imageUrl;
    std::string downUrl;

    bool operator==(const Promotion&) const = default;
};

struct SelfADInfo {
    std::string systemLanguage; // "English", "ChineseSimplified"...
    std::string AppName;
    std::string ImageUrl;
};

struct SelfADCfg {
    // The item for the device's language, or else the first; null when there is none.
    const SelfADInfo* GetInfo() const;

    std::string ID;
    std::string packageName; // the apps that show it, separated by commas
    std::string DownUrl;
    std::vector<SelfADInfo> I18N;
};

// The promotions of the remote configuration.
struct SelfADCfgs {
    static std::optional<SelfADCfgs> Parse(std::string_view json);

    // The last entry that lists this app wins.
    Promotion GetInfo() const;

    std::vector<SelfADCfg> data;
};

// Whether this app is among the comma-separated application identifiers.
bool ListsThisApp(std::string_view packageNames);

} // namespace lk
