/*
 * Gets the version list, picks the entry for this channel and passes it to the stored callback,
 * with none for a failure. GooglePlay and IOS_EN wait for the remote configuration and ignore the
 * URL. Other channels request the URL, or answer none at once if it is empty.
 */
#include "data/remote/CheckVersion.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "data/remote/RemoteConfig.h"

namespace lk {

void CheckVersion::StartCheck(Callback<std::optional<VersionInfo>> action, const std::string& url)
{
    m_Action = action;
    if (Tools::IsHardCore())
        m_Action(std::nullopt);

    if (Tools::Channel() == ChannelID::GooglePlay || Tools::Channel() == ChannelID::IOS_EN)
        StartRoutine(IWaitRemoteConfigFetchComplete());
    else if (!url.empty())
        HttpClient::Get(url, {this, &CheckVersion::OnReply});
    else
        m_Action(std::nullopt);
}

std::optional<VersionInfo> CheckVersion::GetCurVersionInfo(std::string_view versionStr)
{
    const auto list = VersionInfos::Parse(versionStr);
    return list ? list->GetVersionInfo() : std::nullopt;
}

void CheckVersion::OnReply(const HttpRet& reply)
{
    if (reply.isOk())
        return m_Action(GetCurVersionInfo(reply.text()));
    Log::i("Version Url Request Error");
    m_Action(std::nullopt);
}

void CheckVersion::RemoteFetchCallBack()
{
    const std::string version = RemoteConfig::GetVersion();
    m_Action(version.empty() ? std::nullopt : GetCurVersionInfo(version));
}

Routine CheckVersion::IWaitRemoteConfigFetchComplete()
{
    // Looks once a second, for about 30 seconds at most; a fetch that is already complete costs no
    // wait.
    constexpr int kMostWaits = 30;
    for (int waits = 0; waits < kMostWaits && !RemoteConfig::isFetchComplete; ++waits)
        co_await 1s;
    if (RemoteConfig::isFetchComplete) {
        RemoteFetchCallBack();
    } else {
        Log::i("RemoteConfig Version Time Out");
        m_Action(std::nullopt);
    }
}

} // namespace lk
