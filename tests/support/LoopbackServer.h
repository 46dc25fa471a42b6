#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace lk {

// An HTTP server on this machine for the length of a test. A path that it was not told about is a 404.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackServer();
    // Speaks HTTPS.
    LoopbackServer(const std::string& certificateFile, const std::string& keyFile);
    ~LoopbackServer();

    std::string Host() const; // with the port
    std::string Url(const std::string& path) const;
    void Serve(const std::string& path, std::string body);
    // Promises a body and hangs up half way through it.
    void Drop(const std::string& path);
    // Answers any method, on one of the server's threads. The path "*" stands for all that have no handler.
    void Handle(const std::string& path, Handler handler);

    // The paths asked for so far, in order.
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace lk
