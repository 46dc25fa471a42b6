#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace lk {

enum class LogLevel { Info, Warning, Error };

// Any thread may write to the log.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Lines below this level are not printed on the terminal. The default is Warning.
void SetTerminalLogLevel(LogLevel level);

// Starts a log file; the file of the run before is kept beside it.
void OpenLogFile(const std::filesystem::path& file);

// Hears every line for as long as it lives, on the thread that wrote it, one line at a time.
// Lines that a listener writes itself are not passed to listeners.
class LogListener {
public:
    using Function = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Function function);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Function m_Function;
};

// Runs one piece of script code. A slip in it costs an error line, never the process.
template <class Function>
void Guarded(Function&& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        WriteLog(LogLevel::Error, error.what());
    }
}

} // namespace lk
