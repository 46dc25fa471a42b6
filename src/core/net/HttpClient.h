#pragma once

#include "engine/system/WebRequest.h"

namespace lk {

// The one result of an HttpClient request.
struct HttpRet {
    int code = 0;    // 0 when no response arrived
    std::string msg; // what went wrong
    std::string url;
    std::optional<std::string> downloadHandler; // the body's bytes; none after a failure

    bool isOk() const { return code >= 200 && code <= 299; }
    std::string text() const;
};

// Fields for a URL-encoded POST.
class WWWForm {
public:
    void AddField(std::string_view name, std::string_view value);
    const std::string& Data() const { return m_Data; }

private:
    std::string m_Data;
};

// One-shot requests. A network error or a status of 400 or above is retried once; the callback then gets one result,
// on the main thread, even if the scene has changed meanwhile. Given headers replace the default JSON ones.
namespace HttpClient {

enum class ReqType { Get, Post, Put, Head };

using Done = Callback<const HttpRet&>;
using Headers = std::optional<HttpHeaders>;

// These time out after 15 s unless told otherwise, and a POST after 30 s.
void Get(std::string url, Done callback, Headers headers = {});
void Get(std::string url, Seconds timeout, Done callback, Headers headers = {});
void Post(std::string url, std::string body, Done callback, Headers headers = {});
void Post(std::string url, const WWWForm& form, Done callback, Headers headers = {});
void Put(std::string url, std::string body, Done callback, Headers headers = {});
void Head(std::string url, Done callback, Headers headers = {});

} // namespace HttpClient

} // namespace lk
