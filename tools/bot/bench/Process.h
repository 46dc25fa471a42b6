#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lk {

// A child process, which does not outlive this object.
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
    // Returns as soon as the file, which the process writes, holds the text. Throws if the process ends first.
    void WaitForText(const std::filesystem::path& file, std::string_view text);

    pid_t Id() const { return m_Id; }

private:
    pid_t m_Id = 0;
    std::string m_Name = "A child process";
};

// Of any process, in megabytes.
double ResidentMemory(pid_t process);
double PeakMemory(pid_t process);

} // namespace lk
