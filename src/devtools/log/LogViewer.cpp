/*
 * Keeps a bounded history of log lines and a flag for whether it is on show. Lines are added
 * whether or not it is shown.
 */
#include "devtools/log/LogViewer.h"

namespace lk::Zentor::Develope::LogViewer {

namespace {

constexpr std::size_t kMostLines = 2000;

bool g_IsShown = false;

// Made at the first call, so a line logged during static initialisation finds it ready.
std::deque<Line>& History()
{
    static std::deque<Line> lines;
    return lines;
}

} // namespace

void Add(LogLevel level, std::string text)
{
    if (History().size() == kMostLines)
        History().pop_front();
    History().push_back({level, std::move(text)});
}

void Clear()
{
    History().clear();
}

const std::deque<Line>& Lines()
{
    return History();
}

void Show()
{
    g_IsShown = true;
}

void Hide()
{
    g_IsShown = false;
}

bool IsShown()
{
    return g_IsShown;
}

} // namespace lk::Zentor::Develope::LogViewer
