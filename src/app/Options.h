#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>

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

    void AddTo(CLI::App& commandLine);
};

} // namespace lk
