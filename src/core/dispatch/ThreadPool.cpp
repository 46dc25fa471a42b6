#include "core/dispatch/ThreadPool.h"

namespace lk {

ThreadPool::ThreadPool(std::size_t maxThreads)
    : m_MaxThreads(maxThreads)
{
}

ThreadPool::~ThreadPool()
{
    Finish();
}

void ThreadPool::Run(std::function<void()> task)
{
    std::scoped_lock lock(m_Mutex);
    m_Waiting.push_back(std::move(task));
    if (m_Threads.size() < std::min(++m_Unfinished, m_MaxThreads))
        m_Threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    m_Changed.notify_all();
}

void ThreadPool::Finish()
{
    // Declared before the lock, so that they are joined after it is released.
    std::vector<std::jthread> threads;
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Unfinished == 0; });
    threads.swap(m_Threads);
}

void ThreadPool::Work(std::stop_token stop)
{
    std::unique_lock lock(m_Mutex);
    while (m_Changed.wait(lock, stop, [this] { return !m_Waiting.empty(); })) {
        std::function<void()> task = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        lock.unlock();
        try {
            std::exchange(task, nullptr)();
        } catch (const std::exception&) {
            // A task that wants its failure known reports it itself.
        }
        lock.lock();
        --m_Unfinished;
        m_Changed.notify_all();
    }
}

} // namespace lk
