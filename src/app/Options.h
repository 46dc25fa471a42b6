#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace lk {

// The command line that the game and the bot share.
struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> settings;
    // As LanguageMgr numbers them.
    std::optional<int> language;
    std::optional<glm::ivec2> windowSize;
    std::optional<std::uint64_t> seed;
    // A scene of content/resources/Test.
    std::optional<std::string> testScene;

    void AddTo(CLI::App& commandLine);
};

} // namespace lk
