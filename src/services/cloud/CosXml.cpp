#include "services/cloud/CosXml.h"

#include "core/Log.h"
#include "core/extensions/TextExtensions.h"
#include "services/Hosts.h"
#include "services/cloud/CosArgs.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace lk {

namespace {

using Kind = CosXml::Result::Kind;

constexpr Seconds kTimeout = 45s;

CosXml::Result Classify(const WebResponse& response)
{
    if (response.status == 0)
        return {.kind = Kind::ClientError, .message = response.error};
    if (response.status / 100 == 2)
        return {.kind = Kind::Success, .status = response.status, .body = response.body};
    if (!response.Failed())
        return {
            .kind = Kind::Unsuccessful, .status = response.status, .message = fmt::format("HTTP {}", response.status)};

    pugi::xml_document document;
    document.load_buffer(response.body.data(), response.body.size());
    const pugi::xml_node error = document.child("Error");
    return {.kind = Kind::ServerError,
            .status = response.status,
            .errorCode = error.child("Code").text().as_string(std::to_string(response.status).c_str()),
            .message = error.child("Message").text().as_string(response.error.c_str())};
}

} // namespace

int CosXml::Result::Code() const
{
    return kind == Kind::ClientError ? kClientError : status;
}

std::string CosXml::Result::ErrorText() const
{
    if (kind != Kind::ClientError && kind != Kind::ServerError)
        return {};
    return fmt::format("code:{}  msg:{}", kind == Kind::ClientError ? std::to_string(Code()) : errorCode, message);
}

CosXml::CosXml(std::string region)
    : m_Credentials{.region = std::move(region)}
{
}

void CosXml::SetCredential(const CosArgs& args)
{
    m_Credentials.accessKey = args.secretid;
    m_Credentials.secretKey = args.secretkey;
    m_Credentials.sessionToken = args.token;
}

void CosXml::Send(std::string method, const CosArgs& object, std::string body, Done done) const
{
    const WebRequest request{.url = UrlOf(object),
                             .method = std::move(method),
                             .body = std::move(body),
                             .timeout = kTimeout,
                             .credentials = m_Credentials};
    Log::i("CosXml", request.method + " " + request.url);
    request.Send(Unowned([done](const WebResponse& response) { done(Classify(response)); }));
}

std::string CosXml::UrlOf(const CosArgs& object) const
{
    std::string path;
    for (const std::string& segment : Split(object.cosPath, '/'))
        path += "/" + WebRequest::EscapeURL(segment);
    const std::string url = UrlOnHost("cloud.storeUrl", path);
    return ReplaceAll(ReplaceAll(url, "{bucket}", object.bucket), "{region}", m_Credentials.region);
}

} // namespace lk
