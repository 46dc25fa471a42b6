#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lk {

// Runs tasks in order of arrival on up to a fixed number of threads, started as they are needed.
class ThreadPool {
public:
    explicit ThreadPool(std::size_t maxThreads);
    ~ThreadPool();

    // From any thread. An error in the task is dropped.
    void Run(std::function<void()> task);
    // Waits for every task, those that tasks add included, and ends the threads. Not from a task.
    void Finish();

private:
    void Work(std::stop_token stop);

    const std::size_t m_MaxThreads;
    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<std::function<void()>> m_Waiting;
    std::size_t m_Unfinished = 0;
    std::vector<std::jthread> m_Threads;
};

} // namespace lk
