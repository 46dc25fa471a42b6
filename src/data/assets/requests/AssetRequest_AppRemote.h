#pragma once

#include "data/assets/requests/DownloadRequest.h"

namespace lk {

// Takes a bundle from the download cache or the package while that copy is current, and downloads it otherwise.
class AssetRequest_AppRemote : public DownloadRequest {
public:
    AssetRequest_AppRemote()
        : DownloadRequest(1)
    {
    }

    static void DeleteCache(const std::string& abName);

    void LoadAB() override;

private:
    void Cache(std::string_view bytes) override;
};

} // namespace lk
