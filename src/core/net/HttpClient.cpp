/*
 * Sends HTTP requests and reports each outcome through a single callback. The public functions
 * only fill in headers, body and timeout; all of them end in Run, which sends, retries and turns
 * the response into an HttpRet. Success carries the body and no message, failure a message and no
 * body.
 */
#include "core/net/HttpClient.h"

#include "engine/base/Logging.h"
#include "engine/base/Utf8.h"

#include <array>

namespace lk {

std::string HttpRet::text() const
{
    // A missing body reads as empty text. The byte order mark is dropped only here;
    // downloadHandler keeps the raw bytes.
    return std::string(Utf8::WithoutByteOrderMark(downloadHandler.value_or("")));
}

void WWWForm::AddField(std::string_view name, std::string_view value)
{
    // Names and values are escaped before joining, so an "&" or "=" inside them cannot be taken
    // for a divider. Two fields give "a=1&b=2".
    m_Data +=
        fmt::format("{}{}={}", m_Data.empty() ? "" : "&", WebRequest::EscapeURL(name), WebRequest::EscapeURL(value));
}

namespace HttpClient {

namespace {

constexpr Seconds kTimeout = 15s;
constexpr Seconds kPostTimeout = 30s;
// Counts the first send too, so 2 means one retry. Each attempt gets the full timeout.
constexpr int kAttempts = 2;

struct Method {
    std::string_view name;
    std::string_view warning;
};

// In the order of ReqType.
constexpr std::array<Method, 4> kMethods = {{
    {"GET", "==[EngineWebRequest IGet]==[{0}] errorCode:{1} error:{2}"},
    {"POST", "==[EngineWebRequest IPost]=[{0}] errorCode:{1} error:{2}"},
    {"PUT", "==[EngineWebRequest IPut]==[{0}] errorCode:{1} error:{2}"},
    {"HEAD", "==[EngineWebRequest IHead]==[{0}] errorCode:{1}  msg:{2}"},
}};

HttpHeaders OrJson(const Headers& headers)
{
    // Given headers are not merged with the defaults: a caller who passes one header must also
    // pass the content type if it is needed.
    return headers.value_or(
        HttpHeaders{{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}});
}

HttpHeaders OrContentType(const Headers& headers, std::string type)
{
    return headers.value_or(HttpHeaders{{"Content-Type", std::move(type)}});
}

void Run(ReqType type, WebRequest request, Done callback, int attempt = 1)
{
    const Method method = kMethods.at(static_cast<std::size_t>(type));
    request.method = method.name;
    // The lambda copies the request and the callback, which keeps both alive for the retry. The
    // retry sends the same body again, so a server may receive a POST twice.
    request.Send(Unowned([=](const WebResponse& response) {
        if (!response.Failed())
            return callback({.code = response.status, .url = request.url, .downloadHandler = response.body});
        if (attempt < kAttempts)
            return Run(type, request, callback, attempt + 1);
        // A query may identify the player.
        const std::string address = request.url.substr(0, request.url.find('?'));
        LogWarning(fmt::runtime(method.warning), address, response.status, response.error);
        callback({.code = response.status, .msg = response.error, .url = request.url});
    }));
}

} // namespace

void Get(std::string url, Done callback, Headers headers)
{
    Get(std::move(url), kTimeout, std::move(callback), std::move(headers));
}

void Get(std::string url, Seconds timeout, Done callback, Headers headers)
{
    Run(ReqType::Get, {.url = std::move(url), .headers = OrJson(headers), .timeout = timeout}, std::move(callback));
}

void Post(std::string url, std::string body, Done callback, Headers headers)
{
    Run(ReqType::Post,
        {.url = std::move(url),
         .headers = OrContentType(headers, "application/json"),
         .body = std::move(body),
         .timeout = kPostTimeout},
        std::move(callback));
}

void Post(std::string url, const WWWForm& form, Done callback, Headers headers)
{
    // Settles the form's content type first, so the overload called here finds headers present and
    // does not apply its JSON default.
    Post(std::move(url), form.Data(), std::move(callback), OrContentType(headers, "application/x-www-form-urlencoded"));
}

void Put(std::string url, std::string body, Done callback, Headers headers)
{
    Run(ReqType::Put, {.url = std::move(url), .headers = OrJson(headers), .body = std::move(body), .timeout = kTimeout},
        std::move(callback));
}

void Head(std::string url, Done callback, Headers headers)
{
    Run(ReqType::Head, {.url = std::move(url), .headers = OrJson(headers), .timeout = kTimeout}, std::move(callback));
}

} // namespace HttpClient

} // namespace lk
