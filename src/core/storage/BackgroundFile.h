#pragma once

#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <string>

namespace lk {

// Replaces a file on another thread, so that no frame waits for the disk. Of texts that come faster than the disk
// takes them only the last is written. Call from one thread.
class BackgroundFile {
public:
    void Write(std::filesystem::path file, std::string text);
    // Returns when the last text is in the file.
    void Finish();

private:
    struct Job {
        std::filesystem::path file;
        std::string text;
    };

    std::optional<Job> TakeJob();

    std::mutex m_Mutex;
    std::optional<Job> m_Next;
    bool m_Busy = false;
    std::future<void> m_Worker;
};

} // namespace lk
