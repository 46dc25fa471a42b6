#include "app/Game.h"
#include "bot/Player.h"
#include "bot/Script.h"
#include "engine/scene/Frame.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <fstream>
#include <iostream>

namespace lk {

namespace {

void PlayScript(Player& player, const std::string& path)
{
    std::ifstream file(path);
    if (path != "-" && !file)
        throw std::runtime_error("Cannot read " + path);
    RunScript(player, path == "-" ? std::cin : file);
}

int Main(int argc, char** argv)
{
    CLI::App commandLine("Plays Latchkey without a window, on a virtual clock");
    commandLine.require_subcommand(1)->fallthrough();
    Options options{.seed = 1};
    options.AddTo(commandLine);

    std::string scriptFile;
    CLI::App* script = commandLine.add_subcommand("script", "Follows a script of taps, drags, waits and screenshots");
    script->add_option("file", scriptFile, "The script, or - for the standard input")->required();
    CLI11_PARSE(commandLine, argc, argv);

    std::atomic<int> errors = 0;
    const LogListener errorCounter([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    try {
        Player player;
        const Game game(options);
        player.AfterEachFrame([] {
            if (const std::optional<int> code = Frame::QuitRequest())
                throw Stuck(fmt::format("The game quit with code {}", *code));
        });
        if (*script)
            PlayScript(player, scriptFile);
    } catch (const std::exception& error) {
        LogError("{} (at {:.2f} s)", error.what(), Clock::Now().count());
    }
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

} // namespace lk

int main(int argc, char** argv)
{
    return lk::Main(argc, argv);
}
