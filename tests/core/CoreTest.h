#pragma once

#include "core/Lifecycle.h"
#include "engine/base/Files.h"
#include "engine/base/Logging.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lk {

// The core services, started, with an ear on the log and a shell for the tools that read our formats.
class CoreTest : public EngineTest {
protected:
    CoreTest() { StartCore(); }
    ~CoreTest() override { FlushOnQuit(); }

    // How many lines so far hold the text.
    int Logged(std::string_view text)
    {
        std::scoped_lock lock(m_Mutex);
        return std::ranges::count_if(m_Lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    }

    // Runs in the data folder, must succeed, and gives its output.
    std::string Shell(std::string_view command)
    {
        const std::string line = fmt::format("cd {} && ({}) > shell.out", dataFolder.Path().string(), command);
        EXPECT_EQ(std::system(line.c_str()), 0) << command;
        return Read(dataFolder / "shell.out");
    }

    static std::string Read(const std::filesystem::path& file) { return ReadWholeFile(file).value_or("<missing>"); }

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
    LogListener m_Listener{[this](LogLevel, std::string_view line) {
        std::scoped_lock lock(m_Mutex);
        m_Lines.emplace_back(line);
    }};
};

} // namespace lk
