/*
 * Checks when constructing a Game throws and with what message, then that the prologue plays on a
 * tall and on a wide screen.
 */
#include "app/Game.h"
#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "engine/base/Files.h"
#include "engine/scene/Screen.h"
#include "engine/system/Device.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace lk {

namespace {

struct GameStart : GameTest {
    void ExpectRefusal(const std::string& reason) const
    {
        EXPECT_THAT([this] { const Game game(options); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
};

TEST_F(GameStart, IsRefusedWhereProgressCannotBeSaved)
{
    // A plain file stands where a parent folder is needed, so "saves" cannot be created beneath
    // it.
    WriteFileAtomically(dataFolder / "file", "");
    options.dataDir = dataFolder / "file" / "saves";
    ExpectRefusal("Progress cannot be saved");
}

TEST_F(GameStart, IsRefusedWithoutContent)
{
    Device::SetStreamingAssetsPath(dataFolder / "nothing");
    ExpectRefusal("is missing or damaged");
}

TEST_F(GameStart, IsRefusedWhileAnotherHoldsTheFolderAndNotOnceThatOneIsKilled)
{
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    // Empties the buffers before the fork, or the child would hold a copy of the pending output
    // and could print it again.
    std::fflush(nullptr);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const Game game(options);
        // The byte is sent only after the Game is constructed, so once the parent has read it the
        // folder is held.
        const char ready = 1;
        if (write(started[1], &ready, 1) == 1)
            pause();
        std::_Exit(EXIT_FAILURE);
    }
    char ready = 0;
    ASSERT_EQ(read(started[0], &ready, 1), 1);
    close(started[0]);
    close(started[1]);
    const std::filesystem::path log = dataFolder / "logs" / "latchkey.log";
    const std::optional<std::string> logBefore = ReadWholeFile(log);

    ExpectRefusal("Another game is running on");
    EXPECT_EQ(ReadWholeFile(log), logBefore) << "the second game wrote into the first one's files";

    // SIGKILL runs no destructors, so the next start shows that the hold ends with the process and
    // needs no cleanup. waitpid makes sure the process is gone first.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    Play([](Player& player) { player.Wait(100ms); });
}

struct OtherScreens : GameTest, testing::WithParamInterface<Vec2> {};

TEST_P(OtherScreens, ThePrologueCanBePlayed)
{
    beforeStart = [] { Screen::SetSize(GetParam()); };
    Play([](Player& player) {
        Walker walker(player);
        Walk(walker, 4);
        // Named by width alone, so two sizes of equal width would share a snapshot name.
        Snapshot(player, fmt::format("screen-{}", GetParam().x));
        EXPECT_THAT(Walker::Room(), testing::StartsWith("M1"));
    });
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, OtherScreens, testing::Values(Vec2(1080, 2340), Vec2(1536, 2048)));

} // namespace

} // namespace lk
