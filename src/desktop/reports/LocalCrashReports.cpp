/*
 * Records failures in two independent ways. A log listener copies error lines to one file, and a
 * signal handler writes the call stack to another. The handler works only with what
 * CatchFatalSignals has put into the shared SignalReport: the path, the headings and the earlier
 * signal actions.
 */
#include "desktop/reports/LocalCrashReports.h"

#include "core/Tools.h"
#include "core/storage/JsonUtil.h"
#include "desktop/reports/ReportFile.h"
#include "engine/base/Immortal.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace lk {

namespace {

// A signal handler may not allocate, so all that it needs is made ready beforehand.
struct SignalReport {
    // Empty until CatchFatalSignals has run, which also uses it to tell whether it has.
    std::string file;
    std::map<int, std::string> headings;
    std::map<int, struct sigaction> previous;
    std::array<void*, 64> frames{};

    int CaptureStack() { return backtrace(frames.data(), static_cast<int>(frames.size())); }
};

SignalReport& Report()
{
    static Immortal<SignalReport> report;
    return *report;
}

void OnFatalSignal(int signal)
{
    SignalReport& report = Report();
    // The earlier action is put back first, so that the raise at the end reaches it and not this
    // handler again. The signal is blocked while its handler runs, so that raise takes effect on
    // return.
    sigaction(signal, &report.previous.at(signal), nullptr);

    const int file = open(report.file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string& heading = report.headings.at(signal);
    // If the file could not be opened, write fails and the stack is skipped.
    if (write(file, heading.data(), heading.size()) > 0)
        backtrace_symbols_fd(report.frames.data(), report.CaptureStack(), file);
    close(file);
    raise(signal);
}

} // namespace

void LocalCrashReports::Start(const std::string& appId)
{
    // emplace removes an earlier listener, so starting twice does not record each error twice.
    m_Listener.emplace([appId, version = Tools::GetAppVersion()](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            ReportFile::Append("errors.jsonl", {{"error", line}, {"app", appId}, {"version", version}});
    });
}

void LocalCrashReports::CatchFatalSignals()
{
    SignalReport& report = Report();
    // A second pass would save OnFatalSignal as its own predecessor, and raising the signal would
    // then come back to it without end.
    if (!report.file.empty())
        return;
    report.file = ReportFile::Prepare("crashes.txt");
    // The first capture loads a library.
    report.CaptureStack();

    struct sigaction handler{};
    handler.sa_handler = OnFatalSignal;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        // The heading comes before the handler is installed, because the handler looks it up with
        // at() and can format nothing itself.
        report.headings[signal] = fmt::format("\n{} in version {}\n", strsignal(signal), Tools::GetAppVersion());
        sigaction(signal, &handler, &report.previous[signal]);
    }
}

} // namespace lk
