#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace lk::pack {

// A place in a source file. The path belongs to the catalog.
struct Where {
    const std::filesystem::path* file = nullptr;
    int line = 1;
};

// A mistake in the content, worded as a compiler would: "file:line: error: message".
class ContentError : public std::runtime_error {
public:
    template <class... Args>
    ContentError(Where where, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format("{}:{}: error: {}", where.file->string(), where.line,
                                         fmt::format(format, std::forward<Args>(args)...)))
    {
    }
};

// Collects mistakes from all threads, so that one run reports them all.
class Errors {
public:
    void Add(std::string line)
    {
        std::scoped_lock lock(m_Mutex);
        m_Lines.insert(std::move(line));
    }

    // Runs `work` and notes what it throws, with `context` after it.
    template <class Work>
    void Catch(Work&& work, std::string_view context = {})
    {
        try {
            work();
        } catch (const std::exception& error) {
            Add(fmt::format("{}{}", error.what(), context));
        }
    }

    const std::set<std::string>& Lines() const { return m_Lines; }

private:
    std::mutex m_Mutex;
    std::set<std::string> m_Lines;
};

} // namespace lk::pack
