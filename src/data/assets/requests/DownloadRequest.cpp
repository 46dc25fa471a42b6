/*
 * Downloads a bundle and opens it from memory. Send issues the request and OnReply takes the
 * answer: a failure either goes through ReLoad back to Send or ends in Fail, and a success is
 * opened, cached and finished.
 */
#include "data/assets/requests/DownloadRequest.h"

#include "core/net/HttpClient.h"
#include "data/assets/Asset.h"
#include "data/assets/AssetUtility.h"

namespace lk {
namespace {

constexpr auto kTimeout = 30s;

// Asking again would get the same answer.
bool WasRefused(const HttpRet& reply)
{
    return reply.code >= 400 && reply.code < 500;
}

} // namespace

void DownloadRequest::Download()
{
    Asset::OnShowResLoad(isShowLoad);
    Send();
}

void DownloadRequest::Send()
{
    std::string base = AssetConfig::cdnUrl_AppRemote;
    if (!base.ends_with('/'))
        base += '/';
    const std::string url = fmt::format("{}StreamingAssets/{}/{}", base, AssetUtility::GetPlatformName(), realName);
    HttpClient::Get(url, kTimeout, {this, &DownloadRequest::OnReply});
}

void DownloadRequest::ReLoad()
{
    // The exchange uses up the permission, so each one that OnReply grants is good for a single
    // resend.
    if (!std::exchange(isCanReLoad, false))
        return;
    --reLoadCount;
    Send();
}

void DownloadRequest::OnReply(const HttpRet& reply)
{
    if (!reply.isOk()) {
        // With 3 retries, a dead network gets four requests before Fail; a 404 fails at once.
        isCanReLoad = reLoadCount > 0 && !WasRefused(reply);
        return isCanReLoad ? ReLoad() : Fail(reply.msg);
    }
    const std::string bytes = reply.downloadHandler.value_or("");
    auto bundle = Bundle::FromBytes(m_AbName, bytes);
    if (bundle)
        Cache(bytes);
    Finish(std::move(bundle));
}

} // namespace lk
