#include "compliance/verification/Authentication.h"

#include "compliance/AuthData.h"
#include "compliance/verification/AuthenticationCfg.h"
#include "compliance/verification/IdentityNumber.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/crypto/AesGcm.h"
#include "core/crypto/Crypto.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/extensions/TextExtensions.h"
#include "core/net/HttpClient.h"
#include "core/storage/JsonUtil.h"
#include "engine/base/Utf8.h"
#include "services/Hosts.h"
#include "services/android/NativeLoadingDialog.h"

namespace lk::Authentication {

namespace {

constexpr Seconds kCredentialRetryDelay = 3s;
constexpr int kCredentialAttempts = 2;
constexpr const char* kRequestError = "实名认证接口 请求错误";
constexpr std::string_view kMask = "***";

AuthenticationCfg::DataItem credentials;
bool isTest = false;
// A service may quote what it was sent.
std::vector<std::string> lastIdentity;

void Say(std::string_view line)
{
    Log::i(fmt::format("[实名认证]==={}", line));
}

bool WantsRemoteCredentials()
{
    return AuthData::IsUseAuthUser() && !AuthData::IsAuthenticationSuc() && AuthData::GetPi().empty()
           && AuthenticationAsset::GetConfig();
}

void TakeRemoteCredentials(std::string_view reply)
{
    const auto sets = AuthenticationCfg::RootName::Parse(reply);
    if (const auto* set = sets ? sets->GetByTag(AuthenticationAsset::GetConfig()->netCfg) : nullptr)
        credentials = *set;
}

Routine FetchRemoteCredentials()
{
    const std::string url = UrlOnHost("web.apiHost", "/api/get_authentication_setting.php");
    while (WantsRemoteCredentials()) {
        for (int attempt = 0; attempt < kCredentialAttempts; ++attempt) {
            const HttpRet reply = co_await Await<const HttpRet&>([&url](auto done) { HttpClient::Get(url, done); });
            if (reply.isOk())
                co_return TakeRemoteCredentials(reply.text());
        }
        co_await kCredentialRetryDelay;
    }
}

std::string Endpoint(std::string_view host, std::string_view path, std::string_view testPath,
                     const std::string& testCode)
{
    if (isTest && !testCode.empty())
        return UrlOnHost("verification.test.host", std::string(testPath) + testCode);
    return UrlOnHost(host, path);
}

// None, after a warning, when the key is unusable or a text is not UTF-8.
std::optional<std::string> SealedBody(const Json& inner)
{
    try {
        return Json{{"data", AesGcm::Encrypt(inner.dump(), credentials.secretKey)}}.dump();
    } catch (const std::exception&) {
        Log::w("The verification request cannot be encrypted. Check its secret key.");
        return std::nullopt;
    }
}

// `query` is the address's parameters, each name followed by its value.
HttpHeaders SignedHeaders(std::string_view query, std::string_view body)
{
    // The service counts milliseconds.
    const std::string timestamps = fmt::format("{}123", Tools::GetNowTimeStamp());
    const std::string signText = fmt::format("{}{}appId{}bizId{}timestamps{}{}", credentials.secretKey, query,
                                             credentials.appID, credentials.bizId, timestamps, body);
    return {{"Content-Type", "application/json;charset=utf-8"},
            {"appId", credentials.appID},
            {"bizId", credentials.bizId},
            {"timestamps", timestamps},
            {"sign", Crypto::ToHex(Crypto::Digest("SHA256", signText))}};
}

ResponseData ParseReply(const std::string& text)
{
    const Json reply = Json::parse(text, nullptr, false);
    const auto at = [&reply](const char* path) {
        const Json::json_pointer pointer(path);
        return reply.contains(pointer) ? reply.at(pointer) : Json();
    };
    // The number may come as a text.
    const auto number = [&at](const char* path) {
        const Json value = at(path);
        return ParseInt(value.is_string() ? value.get<std::string>() : value.dump());
    };

    ResponseData response{.errmsg = text};
    response.errcode = number("/errcode").value_or(response.errcode);
    if (response.errcode == 0) {
        response.status = number("/data/result/status").value_or(response.status);
        if (const Json pi = at("/data/result/pi"); pi.is_string())
            response.pi = pi;
    }
    return response;
}

HttpClient::Done Answer(Done callback, const char* failureLine)
{
    return Unowned([=](const HttpRet& reply) {
        Say(reply.isOk() ? Masked(reply.text()) : failureLine);
        callback(reply.isOk() ? ParseReply(reply.text()) : ResponseData{.errmsg = kRequestError});
    });
}

} // namespace

void OnAfterSceneLoadRuntimeMethod()
{
    DelayCallAction::Instance()->StartRoutine(FetchRemoteCredentials());
}

bool InitConfig()
{
    const AuthenticationAsset* config = AuthenticationAsset::GetConfig();
    if (!config)
        return false;
    if (config->isTest) {
        credentials = {.appID = config->appID_test, .secretKey = config->secretKey_test, .bizId = config->bizId_test};
        isTest = true;
        Say("当前为测试模式, 请在AuthenticationAsset中取消选择测试");
    } else if (credentials.appID.empty() || credentials.secretKey.empty() || credentials.bizId.empty()) {
        credentials = {.appID = config->appID, .secretKey = config->secretKey, .bizId = config->bizId};
    }
    return true;
}

void GetIdCard(const std::string& name, const std::string& idNumber, const std::string& ai, Done callback,
               const std::string& testCode)
{
    if (name.empty() || Utf8::Length(idNumber) != IdentityNumber::kLength)
        return callback({.errcode = ResponseData::kBadInput, .errmsg = "姓名或身份证号不正确"});
    const auto body = InitConfig() ? SealedBody({{"name", name}, {"idNum", idNumber}, {"ai", ai}}) : std::nullopt;
    if (!body)
        return callback({.errmsg = kRequestError});

    lastIdentity = {idNumber, ai, name};
    NativeLoadingDialog::ShowLoading("", "");
    HttpClient::Post(
        Endpoint("verification.checkHost", "/idcard/authentication/check", "/test/authentication/check/", testCode),
        *body, Answer(std::move(callback), kRequestError), SignedHeaders("", *body));
}

void QueryIdCard(const std::string& ai, Done callback, const std::string& testCode)
{
    if (!InitConfig())
        return callback({.errmsg = kRequestError});

    std::string url =
        Endpoint("verification.queryHost", "/idcard/authentication/query", "/test/authentication/query/", testCode);
    Say(fmt::format("Get:{}?ai={}", url, kMask));
    if (!url.empty())
        url += "?ai=" + WebRequest::EscapeURL(ai);
    HttpClient::Get(url, Answer(std::move(callback), "实名认证结果查询接口 请求错误"), SignedHeaders("ai" + ai, ""));
}

void Loginout(const std::string& ai, const std::string& playerId, int behaviourType, const std::string& testCode)
{
    if (!InitConfig())
        return;

    Json report = {{"no", 1},
                   {"si", Tools::md5(Settings::GetString("verification.hashSalt") + ai)},
                   {"bt", behaviourType},
                   {"ot", std::chrono::round<std::chrono::seconds>(Clock::Wall().time_since_epoch()).count()}};
    if (isTest)
        report["di"] = Settings::GetString("verification.test.deviceId");
    report["ct"] = isTest ? 2 : 0;
    report["pi"] = playerId;
    const auto body = SealedBody({{"collections", Json::array({report})}});
    if (!body)
        return;

    const std::string url =
        Endpoint("verification.queryHost", "/behavior/collection/loginout", "/test/collection/loginout/", testCode);
    Say("Post:" + url);
    HttpClient::Post(url, *body, Answer({}, kRequestError), SignedHeaders("", *body));
}

std::string Masked(std::string_view reply)
{
    const auto withoutPlayerId = [](int, Json::parse_event_t event, const Json& parsed) {
        return event != Json::parse_event_t::key || parsed != "pi";
    };
    // Written anew, so that an escaped name is found too.
    const Json json = Json::parse(reply, withoutPlayerId, false);
    std::string text = json.is_discarded() ? std::string(reply.substr(0, reply.find("\"pi\""))) : json.dump();
    for (const std::string& secret : lastIdentity) {
        if (!secret.empty())
            text = ReplaceAll(text, secret, kMask);
    }
    return text;
}

} // namespace lk::Authentication
