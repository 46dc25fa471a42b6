/*
 * Binds an httplib server to a free local port, listens on a thread of its own and sends GET,
 * POST, PUT and DELETE requests for any path to one function, State::Answer. Answer notes the path
 * and looks up a handler in a map that Handle fills, also while the server is running. Serve and
 * Drop are ready-made handlers put in through Handle. One mutex guards the map and the list of
 * paths, which the test's thread and the server's threads share.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <thread>

namespace lk {

namespace {

constexpr auto kType = "application/octet-stream";

} // namespace

struct LoopbackServer::State {
    State(std::unique_ptr<httplib::Server> made, std::string_view urlScheme)
        : server(std::move(made))
        , scheme(urlScheme)
    {
        const Handler answer = std::bind_front(&State::Answer, this);
        server->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
        // An idle connection would hold up the end of the test.
        server->set_keep_alive_max_count(1);
        // Binding comes before the thread, so the port is already known when the constructor
        // returns.
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server->listen_after_bind(); });
        // httplib's stop acts only on a running server, so a destructor that came too early would
        // leave the thread listening and wait for it forever.
        while (!server->is_running())
            std::this_thread::yield();
    }

    // After stop, the thread is joined first, because it is declared last; the map, the mutex and
    // the server outlive it.
    ~State() { server->stop(); }

    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        requests.push_back(request.path);
        // A path's own handler goes before "*". With neither, operator[] yields an empty function,
        // which becomes the 404. The handler is copied so that it can run without the lock and may
        // itself call Handle or Requests.
        const Handler handler = handlers[handlers.contains(request.path) ? request.path : "*"];
        lock.unlock();
        if (handler)
            handler(request, response);
        else
            response.status = 404;
    }

    std::unique_ptr<httplib::Server> server;
    // A view is enough because both constructors pass a literal.
    std::string_view scheme;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<std::string> requests;
    std::jthread thread;
};

LoopbackServer::LoopbackServer()
    : m_State(std::make_unique<State>(std::make_unique<httplib::Server>(), "http"))
{
}

LoopbackServer::LoopbackServer(const std::string& certificateFile, const std::string& keyFile)
    : m_State(std::make_unique<State>(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str()),
                                      "https"))
{
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Host() const
{
    return fmt::format("127.0.0.1:{}", m_State->port);
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return fmt::format("{}://{}{}", m_State->scheme, Host(), path);
}

void LoopbackServer::Serve(const std::string& path, std::string body)
{
    Handle(path,
           [body = std::move(body)](const auto&, httplib::Response& response) { response.set_content(body, kType); });
}

void LoopbackServer::Drop(const std::string& path)
{
    Handle(path, [](const auto&, httplib::Response& response) {
        response.set_content_provider(8, kType, [](std::size_t, std::size_t, httplib::DataSink& sink) {
            // Four of the eight promised bytes go out, and returning false makes httplib give up
            // the response.
            sink.write("half", 4);
            return false;
        });
    });
}

void LoopbackServer::Handle(const std::string& path, Handler handler)
{
    const std::lock_guard lock(m_State->mutex);
    m_State->handlers[path] = std::move(handler);
}

std::vector<std::string> LoopbackServer::Requests() const
{
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}

} // namespace lk
