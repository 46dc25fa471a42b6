/*
 * Forks a child for each run of the game and passes its result back to the test as an exit status.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "shell/LanguageMgr.h"

#include <sys/wait.h>
#include <unistd.h>

namespace lk {

GameTest::GameTest()
    : options{.dataDir = dataFolder.Path(), .language = LanguageMgr::kEnglish, .seed = 1}
{
}

void GameTest::Play(const std::function<void(Player&)>& script)
{
    // Output still buffered here would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child > 0) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, 0) << "The game's process failed or crashed";
        return;
    }

    try {
        Player player;
        beforeStart();
        const Game game(options);
        try {
            script(player);
        } catch (const Stuck&) {
            // Taken before the exception leaves this block and destroys the game.
            Snapshot(player, "stuck");
            throw;
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    CheckExpectedErrors();
    std::fflush(nullptr);
    // Ends the child without unwinding into the test runner, and leaves the fixture's data folder
    // to the parent.
    std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void GameTest::UseSettings(std::string_view name)
{
    options.settings = std::filesystem::path(LATCHKEY_SOURCE_FOLDER) / fmt::format("content/settings/{}.json", name);
}

void Snapshot(Player& player, std::string_view name)
{
    if (const char* folder = std::getenv("LATCHKEY_SHOTS"))
        player.Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
}

} // namespace lk
