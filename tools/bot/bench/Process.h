#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lk {

// A child process, which does not outlive this object.
// A process that did not get as far as it should have in time.
struct StartTimeout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Process {
public:
    // Runs the function in a copy of this process, with its standard output going to the file. It fails if the
    // function throws or logs an error.
    Process(const std::function<void()>& body, const std::filesystem::path& output);
    // Runs a program, whose warnings are not shown.
    Process(const std::vector<std::string>& command, const std::filesystem::path& output);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Throws if it fails.
    void Join();
    // Returns as soon as the file, which the process writes, holds the text. Throws if the process ends first, or
    // does not write it within the patience.
    void WaitForText(const std::filesystem::path& file, std::string_view text);

    // A window that waits on the X server for its first picture may never get it.
    static constexpr std::chrono::seconds kPatience{30};

    pid_t Id() const { return m_Id; }

private:
    pid_t m_Id = 0;
    std::string m_Name = "A child process";
};

// Of any process, in megabytes.
double ResidentMemory(pid_t process);
double PeakMemory(pid_t process);

} // namespace lk
