#include "core/Log.h"

#include "core/platform/Platform.h"
#include "engine/base/Logging.h"
#include "engine/system/Preferences.h"

#include <atomic>

namespace lk::Log {

namespace {

constexpr std::string_view kSwitchKey = "ForceOpenLog";

std::atomic<bool> forceOpenLog = false;

std::string Tagged(std::string_view tag, std::string_view message)
{
    return fmt::format("==[{0}]==:  {1}", tag, message);
}

} // namespace

bool IsInfoOn()
{
    return forceOpenLog || Platform::IsDebug();
}

void Force(std::string_view message)
{
    WriteLog(LogLevel::Info, message);
}

void i(std::string_view message)
{
    if (IsInfoOn())
        Force(message);
}

void i(std::string_view tag, std::string_view message)
{
    if (IsInfoOn())
        Force(Tagged(tag, message));
}

void w(std::string_view message)
{
    WriteLog(LogLevel::Warning, message);
}

void w(std::string_view tag, std::string_view message)
{
    w(Tagged(tag, message));
}

void e(std::string_view message)
{
    WriteLog(LogLevel::Error, message);
}

void e(std::string_view tag, std::string_view message)
{
    e(Tagged(tag, message));
}

void report(std::string_view message)
{
    if (Platform::IsDebug())
        e(message);
}

bool ForceOpenLog()
{
    return forceOpenLog = Preferences::GetInt(kSwitchKey) > 0;
}

void SetForceOpenLog(bool on)
{
    Preferences::SetInt(kSwitchKey, on ? 1 : 0);
    forceOpenLog = on;
}

void OnBeforeSceneLoadRuntimeMethod()
{
    ForceOpenLog();
}

} // namespace lk::Log
