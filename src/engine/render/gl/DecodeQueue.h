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
    struct Result {
        GlTexture::Strip strip;
        // To be freed just before the texture is made. A driver that keeps textures on our heap then finds pages
        // that are in use already, and the frame does not wait for the system to supply each.
        std::vector<Rgba8> spare;
    };

    DecodeQueue();

    std::future<Result> Decode(std::shared_ptr<const Texture> texture, bool reduced);

private:
    void Work(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Arrived;
    std::deque<std::packaged_task<Result()>> m_Jobs;
    // Last, so that they stop before the rest goes.
    std::vector<std::jthread> m_Workers;
};

} // namespace lk
