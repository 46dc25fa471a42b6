#pragma once

#include <concepts>
#include <string_view>

// The game's log. Info lines appear only in a developer build, when forced, or while the stored switch is on.
// Any thread may write.
namespace lk::Log {

bool IsInfoOn();
void i(std::string_view message);
void i(std::string_view tag, std::string_view message);
void w(std::string_view message);
void w(std::string_view tag, std::string_view message);
void e(std::string_view message);
void e(std::string_view tag, std::string_view message);

// An error that only developers need to see.
void report(std::string_view message);

void Force(std::string_view message);

// Constrained, because a string literal would sooner become a bool than a string_view.
void i(std::string_view message, std::same_as<bool> auto force)
{
    force ? Force(message) : i(message);
}

// The stored switch that turns info lines on in a release build.
bool ForceOpenLog();
void SetForceOpenLog(bool on);
void OnBeforeSceneLoadRuntimeMethod();

} // namespace lk::Log
