#pragma once

#include "engine/system/WebRequest.h"

namespace lk {

struct CosArgs;

// The client of an S3-compatible object store, at the address of the setting "cloud.storeUrl".
class CosXml {
public:
    struct Result {
        // Unsuccessful is an answer that is neither the object nor an error, such as a redirect.
        enum class Kind { Success, Unsuccessful, ClientError, ServerError };

        // The HTTP status, or for a client error a negative code.
        int Code() const;
        // For analytics; empty unless it is an error.
        std::string ErrorText() const;

        Kind kind;
        int status = 0;
        std::string errorCode; // the store's own, such as "NoSuchKey"
        std::string message;
        std::string body;
    };
    using Done = Callback<const Result&>;

    static constexpr int kClientError = -2;

    explicit CosXml(std::string region);

    // Signs the requests that follow. Those in flight keep theirs.
    void SetCredential(const CosArgs& args);
    // Calls back once, on the main thread.
    void Send(std::string method, const CosArgs& object, std::string body, Done done) const;

private:
    std::string UrlOf(const CosArgs& object) const;

    SigV4Credentials m_Credentials;
};

} // namespace lk
