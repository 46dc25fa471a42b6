#pragma once

#include "data/assets/requests/AssetRequestBase.h"

namespace lk {

struct HttpRet;

// What the remote and web sources share: the download of a bundle, sent again when the network fails.
class DownloadRequest : public AssetRequestBase {
public:
    void ReLoad() override;

protected:
    explicit DownloadRequest(int retries)
        : reLoadCount(retries)
    {
    }

    // Raises the loading mask and fetches the bundle's file from the download base.
    void Download();
    // Only bytes that open as a bundle get here, so a broken download is never cached.
    virtual void Cache(std::string_view bytes) = 0;

private:
    void Send();
    void OnReply(const HttpRet& reply);

    int reLoadCount;
    bool isCanReLoad = false;
};

} // namespace lk
