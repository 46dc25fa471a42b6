#pragma once

#include "engine/render/gl/GlTexture.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace lk {

class Texture;

// Decodes pictures on a few threads of its own.
class DecodeQueue {
public:
    DecodeQueue();

    std::future<GlTexture::Strip> Decode(std::shared_ptr<const Texture> texture, bool reduced);

private:
    void Work(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Arrived;
    std::deque<std::packaged_task<GlTexture::Strip()>> m_Jobs;
    // Last, so that they stop before the rest goes.
    std::vector<std::jthread> m_Workers;
};

} // namespace lk
