#include "engine/render/gl/DecodeQueue.h"

#include "engine/render/Texture.h"

#include <SDL_thread.h>

namespace lk {
namespace {

constexpr int kWorkers = 2;

} // namespace

DecodeQueue::DecodeQueue()
{
    for (int i = 0; i < kWorkers; ++i)
        m_Workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

std::future<GlTexture::Strip> DecodeQueue::Decode(std::shared_ptr<const Texture> texture, bool reduced)
{
    const std::lock_guard lock(m_Mutex);
    m_Jobs.emplace_back([texture = std::move(texture), reduced] { return GlTexture::Strip(*texture, reduced); });
    m_Arrived.notify_one();
    return m_Jobs.back().get_future();
}

void DecodeQueue::Work(const std::stop_token& stop)
{
    std::unique_lock lock(m_Mutex);
    while (m_Arrived.wait(lock, stop, [this] { return !m_Jobs.empty(); }) && !stop.stop_requested()) {
        auto job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        lock.unlock();
        job();
        job = {};
        lock.lock();
    }
    // SDL keeps an error text for each thread, and frees it by itself only for threads of its own.
    SDL_TLSCleanup();
}

} // namespace lk
