#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// What the maker has published about the newest version on one channel.
struct VersionInfo {
    std::string name; // of the channel
    bool update = false;
    float version = 0;
    bool forced = false;
    std::string title;
    std::string content;
    std::string url;
    int splash = 0;
    bool showReview = false;
    float excludeReviewVersion = 0;
};

struct VersionInfos {
    static std::optional<VersionInfos> Parse(std::string_view json);

    // The entry of this build's channel.
    std::optional<VersionInfo> GetVersionInfo() const;

    std::optional<std::vector<VersionInfo>> data;
};

} // namespace lk
