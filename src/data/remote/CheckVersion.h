#pragma once

#include "core/dispatch/MonoSingleton.h"
#include "data/remote/VersionInfos.h"

namespace lk {

struct HttpRet;

// Finds this channel's entry in the published version list: in the remote configuration on the overseas channels, at
// a URL elsewhere.
class CheckVersion : public MonoSingleton<CheckVersion> {
public:
    // A hard-core channel hears none at once, and then the result. A new check takes over from one still waiting.
    void StartCheck(Callback<std::optional<VersionInfo>> action, const std::string& url);
    static std::optional<VersionInfo> GetCurVersionInfo(std::string_view versionStr);

private:
    void OnReply(const HttpRet& reply);
    void RemoteFetchCallBack();
    Routine IWaitRemoteConfigFetchComplete();

    Callback<std::optional<VersionInfo>> m_Action;
};

} // namespace lk
