/*
 * Gets a promotion from one of two sources and hands it to Pop_SelfAD::OpenSelfAD. Init picks the
 * source by channel: UrlRequest sends a web request that OnWebAnswer handles, FirebaseRequest
 * starts a routine that waits for the remote configuration. PromotionHooks::isEn must be connected
 * before UrlRequest, which calls it.
 */
#include "services/promotion/SelfADRequest.h"

#include "core/Tools.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/net/HttpClient.h"
#include "core/storage/JsonUtil.h"
#include "data/remote/RemoteConfig.h"
#include "services/Hosts.h"
#include "services/promotion/Pop_SelfAD.h"
#include "services/promotion/PromotionHooks.h"

namespace lk::SelfADRequest {

namespace {

void OnWebAnswer(const HttpRet& reply)
{
    if (!reply.isOk())
        return;
    // Parses without exceptions: malformed JSON gives a discarded value in which find meets the
    // end. Each text is then empty, just as for a missing or non-string member, and no popup
    // opens.
    const Json answer = Json::parse(reply.text(), nullptr, false);
    const auto text = [&answer](const char* name) {
        const auto member = answer.find(name);
        return member != answer.end() && member->is_string() ? member->get<std::string>() : "";
    };
    // Unlike the remote configuration, the web API lists the apps that must not show it.
    if (!ListsThisApp(text("packageName")))
        Pop_SelfAD::OpenSelfAD({text("AppName"), text("ImageUrl"), text("DownUrl")});
}

Routine ReadRemoteConfig()
{
    co_await Until{[] { return RemoteConfig::isFetchComplete; }};
    if (const auto entries = SelfADCfgs::Parse(RemoteConfig::GetString("Self_AD")))
        Pop_SelfAD::OpenSelfAD(entries->GetInfo());
}

} // namespace

void Init()
{
    Tools::Channel() == ChannelID::GooglePlay ? FirebaseRequest() : UrlRequest();
}

void UrlRequest()
{
    const char* host = PromotionHooks::isEn() ? "web.internationalApiHost" : "web.apiHost";
    HttpClient::Get(UrlOnHost(host, "/api/app_ad.php"), OnWebAnswer);
}

void FirebaseRequest()
{
    DelayCallAction::Instance()->StartRoutine(ReadRemoteConfig());
}

} // namespace lk::SelfADRequest
