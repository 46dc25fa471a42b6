#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lk {

// An HTTP server on this machine for the length of a test. A path that it was not told about is a 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    void Serve(const std::string& path, std::string body);
    // Promises a body and hangs up half way through it.
    void Drop(const std::string& path);

    // The paths asked for so far, in order.
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace lk
