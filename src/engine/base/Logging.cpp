/*
 * Sends each log line to the terminal, the log file and the listeners, in that order, under one
 * mutex. All state sits in a single LogState that is never destroyed, so lines can still be
 * written while the process exits. The terminal level filters only the terminal; the file and the
 * listeners get lines of every level.
 */
#include "engine/base/Logging.h"

#include "engine/base/Immortal.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace lk {

namespace {

struct LogState {
    // Recursive because a listener may log from within WriteLog, and OpenLogFile logs a warning
    // while holding it.
    std::recursive_mutex mutex;
    LogLevel terminalLevel = LogLevel::Warning;
    std::ofstream file;
    std::vector<const LogListener::Function*> listeners;
    bool notifying = false;
};

LogState& State()
{
    static Immortal<LogState> state;
    return *state;
}

std::string_view Label(LogLevel level)
{
    return level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
}

} // namespace

void WriteLog(LogLevel level, std::string_view line)
{
    LogState& log = State();
    std::scoped_lock lock(log.mutex);
    const std::string text = fmt::format("{}: {}\n", Label(level), line);
    if (level >= log.terminalLevel)
        std::fputs(text.c_str(), stderr);
    if (log.file.is_open())
        log.file << text << std::flush;

    // A line written by a listener gets this far on the same thread, finds the flag set and stops,
    // which prevents endless recursion.
    if (std::exchange(log.notifying, true))
        return;
    // Goes by index because a listener may register another one, and the vector may then move its
    // elements.
    for (std::size_t i = 0; i < log.listeners.size(); ++i)
        Guarded([&] { (*log.listeners[i])(level, line); });
    log.notifying = false;
}

void SetTerminalLogLevel(LogLevel level)
{
    std::scoped_lock lock(State().mutex);
    State().terminalLevel = level;
}

void OpenLogFile(const std::filesystem::path& file)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // "game.log" becomes "game.previous.log". On a first run there is nothing to rename, and the
    // error is ignored.
    std::filesystem::rename(file, std::filesystem::path(file).replace_extension(".previous.log"), ignored);

    std::scoped_lock lock(State().mutex);
    State().file = std::ofstream(file);
    if (!State().file)
        LogWarning("Cannot write the log file {}", file.string());
}

LogListener::LogListener(Function function)
    : m_Function(std::move(function))
{
    std::scoped_lock lock(State().mutex);
    State().listeners.push_back(&m_Function);
}

LogListener::~LogListener()
{
    std::scoped_lock lock(State().mutex);
    std::erase(State().listeners, &m_Function);
}

} // namespace lk
