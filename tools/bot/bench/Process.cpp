/*
 * Forks children that run a function or a program, waits for them, and reads memory figures from
 * /proc. The child does its work inside the constructor and exits there, so only the parent ever
 * gets a Process object. m_Id is above zero only while a child is still to be reaped, which is
 * what the destructor goes by.
 */
#include "bot/bench/Process.h"

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Logging.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace lk {

namespace {

constexpr auto kPollPeriod = 500us;
// A process that has not ended this long after being asked to is killed.
constexpr auto kTimeToEnd = 5s;

void Execute(std::vector<std::string> command)
{
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    // execvp finds the end of the arguments by this null.
    words.push_back(nullptr);
    if (std::freopen("/dev/null", "w", stderr))
        execvp(words.front(), words.data());
    // Reached only if the redirection or execvp failed, as a successful execvp does not return.
    std::_Exit(EXIT_FAILURE);
}

double StatusMegabytes(pid_t process, std::string_view field)
{
    const std::string status = ReadWholeFile(fmt::format("/proc/{}/status", process)).value();
    // The kernel gives the value in kB, and stod stops at the unit: "VmRSS: 204800 kB" gives 200.
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

} // namespace

Process::Process(const std::function<void()>& body, const std::filesystem::path& output)
{
    // Text still buffered here would be copied by the fork and written by both processes.
    std::fflush(nullptr);
    m_Id = fork();
    if (m_Id < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    if (m_Id > 0)
        return;

    // Has the kernel end the child if the parent dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    SetTerminalLogLevel(LogLevel::Error);
    std::atomic<bool> failed = !std::freopen(output.c_str(), "w", stdout);
    const LogListener errors([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Error)
            failed = true;
    });
    Guarded(body);
    std::fflush(nullptr);
    // Skips the destructors of objects copied from the parent, since a copied TempFolder would
    // delete the parent's folder. The streams are therefore flushed by hand above.
    std::_Exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& output)
    : Process([&] { Execute(command); }, output)
{
    m_Name = command.front();
}

Process::~Process()
{
    // After a join the id is 0, and a kill with 0 would signal this process's whole group.
    if (m_Id <= 0)
        return;
    kill(m_Id, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kTimeToEnd;
    while (waitpid(m_Id, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            LogWarning("{} did not end when asked to, and was killed", m_Name);
            kill(m_Id, SIGKILL);
            // Collects the killed child, so that no zombie stays behind.
            waitpid(m_Id, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(kPollPeriod);
    }
}

void Process::Join()
{
    int status = 0;
    // Clears the id before the wait, so the destructor never signals a process that was already
    // reaped. The status is nonzero for a failing exit code and for a death by signal alike.
    if (waitpid(std::exchange(m_Id, 0), &status, 0) < 0 || status != 0)
        throw std::runtime_error(m_Name + " failed");
}

void Process::WaitForText(const std::filesystem::path& file, std::string_view text)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The file may not exist at first, which counts as empty.
    while (ReadWholeFile(file).value_or("").find(text) == std::string::npos) {
        if (waitpid(m_Id, nullptr, WNOHANG) != 0) {
            // The wait above has already reaped the child.
            m_Id = 0;
            throw std::runtime_error(m_Name + " could not be started, or ended too early");
        }
        if (std::chrono::steady_clock::now() > deadline)
            throw StartTimeout(fmt::format("{} wrote no \"{}\" in {} s", m_Name, text, kPatience.count()));
        std::this_thread::sleep_for(kPollPeriod);
    }
}

double ResidentMemory(pid_t process)
{
    return StatusMegabytes(process, "VmRSS:");
}

double PeakMemory(pid_t process)
{
    return StatusMegabytes(process, "VmHWM:");
}

} // namespace lk
