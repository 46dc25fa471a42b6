#pragma once

#include "engine/base/Logging.h"

#include <deque>
#include <string>

// The latest lines of the log, and whether they are on show. LogPage draws them. Main thread only.
namespace lk::Zentor::Develope::LogViewer {

struct Line {
    LogLevel level;
    std::string text;
};

void Add(LogLevel level, std::string text);
void Clear();
// Oldest first.
const std::deque<Line>& Lines();

void Show();
void Hide();
bool IsShown();

} // namespace lk::Zentor::Develope::LogViewer
