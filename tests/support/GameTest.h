#pragma once

#include "app/Options.h"
#include "bot/Player.h"
#include "bot/TempFolder.h"
#include "support/Errors.h"

#include <gtest/gtest.h>

namespace lk {

// Runs the real game without a window, in English, with a data folder that lasts for the test.
class GameTest : public testing::Test {
protected:
    GameTest();

    // Starts the game in a process of its own, runs the script from the first frame on, and quits. A second
    // call is a real restart: only the files carry over. Expect error lines from inside the script.
    void Play(const std::function<void(Player&)>& script);

    // Lays content/settings/NAME.json over the default settings.
    void UseSettings(std::string_view name);

    TempFolder dataFolder;
    Options options;
    // Runs in the game's process, before the game starts.
    std::function<void()> beforeStart = [] {};
};

// Saves a screenshot if LATCHKEY_SHOTS names a folder, for a person to look at.
void Snapshot(Player& player, std::string_view name);

} // namespace lk
