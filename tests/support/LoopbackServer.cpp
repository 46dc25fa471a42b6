#include "support/LoopbackServer.h"

#include <httplib.h>

#include <thread>

namespace lk {

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        constexpr auto kType = "application/octet-stream";
        const std::lock_guard lock(mutex);
        requests.push_back(request.path);
        const auto body = bodies.find(request.path);
        if (body == bodies.end()) {
            response.status = 404;
        } else if (body->second) {
            response.set_content(*body->second, kType);
        } else {
            response.set_content_provider(8, kType, [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        }
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::optional<std::string>> bodies; // none for a dropped one
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer()
    : m_State(std::make_unique<State>())
{
    httplib::Server& server = m_State->server;
    server.Get(".*", std::bind_front(&State::Answer, m_State.get()));
    // An idle connection would hold up the end of the test.
    server.set_keep_alive_max_count(1);
    m_State->port = server.bind_to_any_port("127.0.0.1");
    m_State->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return fmt::format("http://127.0.0.1:{}{}", m_State->port, path);
}

void LoopbackServer::Serve(const std::string& path, std::string body)
{
    const std::lock_guard lock(m_State->mutex);
    m_State->bodies[path] = std::move(body);
}

void LoopbackServer::Drop(const std::string& path)
{
    const std::lock_guard lock(m_State->mutex);
    m_State->bodies[path].reset();
}

std::vector<std::string> LoopbackServer::Requests() const
{
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}

} // namespace lk
