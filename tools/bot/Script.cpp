/*
 * Reads a script line by line and turns each command into calls on the player or into a printed
 * list. RunScript splits off the first word, and RunCommand picks the action by that word and by
 * whether the rest is all numbers. Points are flipped on the way in and on the way out, so a
 * printed target can be used in a tap as it stands. Any error stops the script and names its line.
 */
#include "bot/Script.h"

#include "bot/Player.h"
#include "data/records/GameDataMgr.h"
#include "engine/scene/Screen.h"
#include "engine/ui/PointerTargets.h"

#include <istream>
#include <sstream>

namespace lk {

namespace {

// From the screenshot's y to the game's, and back.
Vec2 Flip(Vec2 point)
{
    // Its own inverse: on a screen 1000 high, 100 becomes 900, and 900 becomes 100 again.
    return {point.x, Screen::Size().y - point.y};
}

// Empty unless the text is nothing but numbers.
std::vector<float> Numbers(const std::string& text)
{
    std::istringstream words(text);
    // Keeps the dot as the decimal point, whatever the user's locale.
    words.imbue(std::locale::classic());
    std::vector<float> numbers;
    for (float number = 0; words >> number;)
        numbers.push_back(number);
    // The loop ends at the first failed read. "10 20" fails at the end of the text and gives both
    // numbers, but "10 key" fails before it and gives none.
    return words.eof() ? numbers : std::vector<float>();
}

void PrintTargets()
{
    for (const Ref<Node>& node : PointerTargets::All()) {
        if (const std::optional<Vec2> spot = PointerTargets::FindSpot(node))
            fmt::print("{}/{} {:.0f} {:.0f}\n", node->Parent() ? node->Parent()->Name() : "", node->Name(), spot->x,
                       Flip(*spot).y);
    }
}

void PrintFlags()
{
    if (!GameDataMgr::_ChapterData)
        return;
    for (const auto& [key, value] : GameDataMgr::_ChapterData->Entries())
        fmt::print("{} = {}\n", key, value);
}

void RunCommand(Player& player, const std::string& command, const std::string& rest)
{
    const std::vector<float> numbers = Numbers(rest);
    // Does not check the index itself, so each branch tests the count of numbers first.
    const auto point = [&](std::size_t index) { return Flip({numbers[index], numbers[index + 1]}); };

    if (command == "tap" && numbers.size() == 2) {
        player.TapAt(point(0));
    } else if (command == "tap" && !rest.empty()) {
        // Reached by any text that is not exactly two numbers, so "tap 5" looks for a target named
        // 5.
        player.Tap(rest);
    } else if (command == "drag" && numbers.size() >= 4 && numbers.size() % 2 == 0) {
        player.Press(point(0));
        for (std::size_t i = 2; i < numbers.size(); i += 2)
            player.MoveTo(point(i));
        player.Release();
    } else if (command == "type") {
        player.Type(rest);
    } else if (command == "wait" && numbers.size() == 1) {
        player.Wait(Seconds(numbers[0]));
    } else if (command == "shot" && !rest.empty()) {
        player.Shot(rest);
    } else if (command == "targets") {
        PrintTargets();
    } else if (command == "flags") {
        PrintFlags();
    } else {
        throw Stuck("There is no such command, or not with these arguments");
    }
}

} // namespace

void RunScript(Player& player, std::istream& script)
{
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string command;
        std::string rest;
        if (!(words >> command) || command.starts_with('#'))
            continue;
        // Skips the blanks after the command but keeps those inside the text, for names and typed
        // text with spaces.
        std::getline(words >> std::ws, rest);

        try {
            RunCommand(player, command, rest);
        } catch (const std::exception& error) {
            // QuitSwitch::Quit is no std::exception, so it passes through here unchanged.
            throw Stuck(fmt::format("line {}, '{}': {}", number, line, error.what()));
        }
        std::fflush(stdout);
    }
}

} // namespace lk
