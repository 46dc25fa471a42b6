// The two bedrooms of 404: the father's clock, watch and alphabet board, the mother's mirror, box and notebook.

#include "bot/walk/Stretches.h"
#include "bot/walk/Walk.h"
#include "bot/walk/Walker.h"
#include "chapters/late/bedrooms/M44BAlphabetLock.h"
#include "chapters/late/bedrooms/M4_Item48.h"
#include "data/records/GameDataMgr.h"
#include "engine/render/CameraFilter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "scene/GameBase.h"
#include "scene/GameRoot.h"
#include "shell/LanguageMgr.h"
#include "story/dialogue/Window_Chat.h"
#include "support/LockTest.h"
#include "support/RoomTest.h"
#include "support/Stretches.h"
#include "ui/curtains/GameTransition.h"

namespace lk {
namespace {

constexpr const char* kFathers = "M4404BedroomMan";
constexpr const char* kMothers = "M4404BedroomWomen";

bool IsGrey()
{
    return GameRoot::Instance->m_Gray->IsEnabled();
}

class BedroomsTest : public RoomTest {
protected:
    BedroomsTest() { chapter = 4; }
};

// Letters before the word do not matter, a wrong letter inside it does, and picking the board up again forgets
// what was pressed.
TEST_F(BedroomsTest, TheBoardOpensOnTheWordPressedInARow)
{
    beforeRoom = [] { GameDataMgr::SaveIntArray("M44BAlphabetLockm_Key", {7, 14, 12, 4}); };
    PlayIn(kFathers, [](Player& player) {
        player.Tap("Board");
        Settle(player);
        const Ref<M44BAlphabetLock> lock = FindIn<M44BAlphabetLock>(player, "M44BAlphabetLock");
        ASSERT_EQ(lock->KeyWord(), "home");
        const auto press = [&](std::string_view letters) {
            for (const char letter : letters)
                player.Tap(fmt::format("M44BAlphabetLock/Key{}", letter - 'a'));
        };
        press("homxe");
        player.Wait(1s);
        EXPECT_FALSE(lock->IsSolved());
        ClosePop(player);
        player.Tap("Board");
        Settle(player);
        EXPECT_EQ(lock->Typed(), "");
        press("zqhome");
        Settle(player);
        EXPECT_TRUE(GameDataMgr::IsDo("M44BAlphabetLock"));
        EXPECT_EQ(CountInBag("M4_Item22"), 1);
    });
}

// The chalk under his clock shows the heights that the clock drew, and only the wound clock gives up his watch.
TEST_F(BedroomsTest, TheChalkUnderTheClockGivesTheHeightsAndTheWoundClockTheWatch)
{
    beforeRoom = [] { GameDataMgr::SaveDo("C4_150"); };
    PlayIn(kFathers, [](Player& player) {
        const std::vector<int> heights = GameDataMgr::GetIntArray("M44BWeightsLockm_Key").value_or(std::vector<int>{});
        ASSERT_EQ(heights.size(), 4U);
        for (int weight = 0; weight < 4; ++weight) {
            const Ref<Node> mark = Player::FindAll(fmt::format("Chalk/Mark{}", weight)).at(0);
            EXPECT_EQ(mark->GetComponent<Image>()->GetSprite()->name, fmt::format("scrawl{}", heights[weight]));
        }
        EXPECT_FALSE(Player::FindReachable("Watch")) << "the watch hangs in the shut case";
        Walker walker(player);
        walker.Tap("Clock");
        walker.Solve("M44BWeightsLock");
        walker.Settle();
        EXPECT_TRUE(Player::FindReachable("Watch"));
        EXPECT_FALSE(Player::FindReachable("Clock"));
    });
}

// With LATCHKEY_SHOTS set, the clock's close-up and its how-to-play are pictured in English and in Chinese.
TEST_F(BedroomsTest, TheClockOpensFromItsSpotAndTellsHowToPlayIt)
{
    beforeRoom = [] { GameDataMgr::SaveDo("C4_150"); };
    const std::pair<std::string, std::string> spots[]{{"Clock", "M44BWeightsLock"}};
    for (const auto& [language, code] : {std::pair{"en", 2}, std::pair{"zh", 1}}) {
        options.language = code;
        PlayIn(kFathers, [&](Player& player) { PictureEachLock(player, spots, language); });
    }
}

// A quit in her words over the mirror leaves them owed: the next opening plays the scene again, into the grey and the
// box that moves by itself.
TEST_F(BedroomsTest, AMirrorSceneCutShortByAQuitPlaysAgain)
{
    beforeRoom = [] {
        GameDataMgr::SaveDo("OpenM4404BedroomWomen");
        Window_Chat::OweChat("C4_091", ChatSaveType::ChatSaveNoSave);
    };
    PlayIn(kMothers, [](Player& player) {
        ReadOnUntil(
            player, [] { return IsGrey() && GameDataMgr::IsDo("M4404BBoxLock"); }, "the grey and the open box", 60s);
        EXPECT_EQ(CountInBag("M4_Item48"), 1) << "the notebook out of the box";
        EXPECT_FALSE(Window_Chat::HasOwedChat());
    });
}

// A throw-back broken off by closing the notebook leaves no grey and no curtain, and plays again from its start.
TEST_F(BedroomsTest, ClosingTheNotebookPartWayGivesTheColourBack)
{
    beforeRoom = [] {
        GameDataMgr::SaveDo("OpenM4404BedroomWomen");
        GameDataMgr::_ChapterData->AddGoodsItem("M4_Item48");
    };
    PlayIn(kMothers, [](Player& player) {
        Walker walker(player);
        walker.TapItem("M4_Item48");
        player.WaitUntil(IsGrey, "the throw-back's grey", 20s);
        ClosePop(player);
        player.Wait(1s);
        EXPECT_FALSE(IsGrey());
        EXPECT_FALSE(GameTransition::IsPlay());
        EXPECT_FALSE(GameDataMgr::IsDo("ReadM4_Item48"));
        walker.TapItem("M4_Item48");
        ReadOnUntil(player, [] { return GameDataMgr::IsDo("ReadM4_Item48"); }, "the notebook read", 60s);
        Settle(player);
        EXPECT_FALSE(IsGrey());
    });
}

class BedroomsWalkTest : public BedroomsTest, public testing::WithParamInterface<int> {
protected:
    BedroomsWalkTest() { options.language = GetParam(); }
};

// From Room 1 with Granny He's key ring, the walk plays both bedrooms through: the board, the mirror's scene and
// the box that opens itself in the grey, the notebook that lifts it, the window and the sewing box. With
// LATCHKEY_SHOTS it leaves a picture of every view on the way.
TEST_P(BedroomsWalkTest, TheWalkPlaysBothBedroomsFromRoom1)
{
    beforeRoom = [] {
        ReachAllOf({stretches::Stairs, stretches::HerRoom});
        GameDataMgr::SaveDo("OpenM4Room1");
        GameDataMgr::_ChapterData->AddGoodsItem("M4_Item3");
    };
    PlayIn("M4Room1", [](Player& player) {
        Walker walker(player);
        if (const char* folder = std::getenv("LATCHKEY_SHOTS"))
            walker.TakeShotsInto(std::filesystem::path(folder)
                                 / (GetParam() == LanguageMgr::kEnglish ? "bedrooms-en" : "bedrooms-zh"));
        // Later rooms wait for what this test has not given: the walk may stop there.
        try {
            WalkOn(walker);
        } catch (const Stuck&) {
        }
        for (const char* flag : {"To404", "TakeM4_Item7", "M44BAlphabetLock", "OtherRoom", "C4_100", "M4404BBoxLock",
                                 "ReadM4_Item48", "M1404BSlideLock"})
            EXPECT_TRUE(GameDataMgr::IsDo(flag)) << flag;
        EXPECT_FALSE(IsGrey());
        // In a room the interface is there; the walk may also have gone on to the end and the title.
        if (!OpenRoom().empty())
            EXPECT_TRUE(IsHudShown());
        // The key of the third floor, unless the walk has gone on and opened its gate with it.
        EXPECT_TRUE(CountInBag("M4_Item24") == 1 || GameDataMgr::IsDo("ToThird"));
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, BedroomsWalkTest,
                         testing::Values(LanguageMgr::kEnglish, LanguageMgr::kSimplifiedChinese),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == LanguageMgr::kEnglish ? std::string("en") : std::string("zh");
                         });

} // namespace
} // namespace lk
