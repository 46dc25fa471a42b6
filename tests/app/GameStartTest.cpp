#include "app/Game.h"
#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "engine/base/Files.h"
#include "engine/scene/Screen.h"
#include "engine/system/Device.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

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
    WriteFileAtomically(dataFolder / "file", "");
    options.dataDir = dataFolder / "file" / "saves";
    ExpectRefusal("Progress cannot be saved");
}

TEST_F(GameStart, IsRefusedWithoutContent)
{
    Device::SetStreamingAssetsPath(dataFolder / "nothing");
    ExpectRefusal("is missing or damaged");
}

struct OtherScreens : GameTest, testing::WithParamInterface<Vec2> {};

TEST_P(OtherScreens, ThePrologueCanBePlayed)
{
    beforeStart = [] { Screen::SetSize(GetParam()); };
    Play([](Player& player) {
        Walker walker(player);
        Walk(walker, 4);
        Snapshot(player, fmt::format("screen-{}", GetParam().x));
        EXPECT_THAT(Walker::Room(), testing::StartsWith("M1"));
    });
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, OtherScreens, testing::Values(Vec2(1080, 2340), Vec2(1536, 2048)));

} // namespace

} // namespace lk
