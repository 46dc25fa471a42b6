/*
 * Describes the command line to CLI11 and ties each option to a field of Options. An option that
 * is not given leaves its field empty, which Game reads as no wish.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace lk {

// The options keep this and references to the fields, so the object must stay in place until
// parsing is done.
void Options::AddTo(CLI::App& commandLine)
{
    static const std::map<std::string, int> kLanguages{{"zh", 1}, {"en", 2}, {"ja", 3}, {"zh-TW", 4}};

    // A CLI11 check returns an error text, and an empty one lets the value pass.
    commandLine.add_option("--data-dir", dataDir, "Where saves, preferences and logs are kept")
        ->check([](const std::string& folder) { return folder.empty() ? "a folder is needed" : ""; })
        ->type_name("DIR");
    commandLine.add_option("--settings", settings, "A JSON file to lay over the default settings")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--language", [this](const std::string& name) { language = kLanguages.at(name); },
            "Stores the language setting")
        ->check(CLI::IsMember(kLanguages).description(""))
        ->type_name("zh|zh-TW|ja|en");
    // For 1280x720 the x splits the text, and 1280 and 720 must each lie within 64 to 16384.
    commandLine
        .add_option_function<std::array<int, 2>>(
            "--size", [this](const std::array<int, 2>& size) { windowSize = {size[0], size[1]}; },
            "The size of the window")
        ->delimiter('x')
        ->check(CLI::Range(64, 16384).description(""))
        ->type_name("WxH");
    commandLine.add_option("--seed", seed, "The same seed and the same input give the same game")->type_name("N");
    commandLine.add_option("--test-scene", testScene, "With the developer settings: lays Sdk or Cloud over the game")
        ->type_name("NAME");
}

} // namespace lk
