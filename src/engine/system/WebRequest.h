#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Clock.h"

#include <optional>
#include <string>
#include <vector>

namespace lk {

// In the order in which they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebResponse {
    int status = 0; // 0 when no whole response arrived
    std::string body;
    std::string error; // empty unless there was no response, or one with a status of 400 or above

    bool Failed() const { return !error.empty(); }
};

// For signing a request as S3-compatible object stores expect.
struct SigV4Credentials {
    std::string accessKey;
    std::string secretKey;
    std::string sessionToken; // of temporary credentials
    std::string region;
    std::string service = "s3";
};

// One HTTP or HTTPS exchange that never blocks. Other schemes are refused, also after a redirect. Certificates are
// checked against the system's authorities, or those of the setting "web.caFile".
struct WebRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    Seconds timeout{0}; // of the whole exchange, in real time; 0 for none
    std::optional<SigV4Credentials> credentials;

    // On the main thread. The callback runs there once, in a later frame, whatever the outcome.
    void Send(Callback<const WebResponse&> done) const;

    // Escapes all but letters, digits and "-._~".
    static std::string EscapeURL(std::string_view text);
    // Further requests to that host wait their turn.
    static void LimitConnectionsPerHost(int count);

    // Drops every request in flight, without callbacks.
    static void AbortAll();
};

} // namespace lk
