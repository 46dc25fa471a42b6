#pragma once

#include "data/assets/requests/DownloadRequest.h"

namespace lk {

// Fetches a bundle as a web build does: from beside the game, or from the download base through a cache by version.
class AssetRequest_WebGL : public DownloadRequest {
public:
    AssetRequest_WebGL()
        : DownloadRequest(3)
    {
    }

    void LoadAB() override;

private:
    std::filesystem::path CachedFile() const;
    // None when the bundle has to be downloaded.
    std::optional<std::filesystem::path> LocalFile() const;
    void Cache(std::string_view bytes) override;
};

} // namespace lk
