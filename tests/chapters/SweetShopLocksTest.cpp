// The locks of the street, the back of the sweet shop and the courtyard, where the story puts them.

#include "bot/solvers/BoardSolvers.h"
#include "bot/walk/Walker.h"
#include "chapters/early/courtyard/M2SITableLock.h"
#include "chapters/early/courtyard/M2SIVaseItem.h"
#include "chapters/early/rules/ZodiacWheels.h"
#include "data/records/ChapterTipBuyData.h"
#include "data/records/ChapterUserData.h"
#include "data/records/GameDataMgr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"
#include "support/LockTest.h"

namespace lk {
namespace {

const std::string kStreet = "M2LollipopShop";
const std::string kBackRoom = "M2LollipopShopInside";
const std::string kCourtyard = "M2Dooryard";

// Taps a flower and puts it into the first vase: never the whole answer.
void PutOneFlower(Player& player, const LockBase& lock)
{
    const auto& table = static_cast<const M2SITableLock&>(lock);
    player.Tap(table.m_Triggers.at(0));
    player.WaitUntil([&] { return table.m_FlowerIndex == 0 && !table.IsMoving(); }, "the flower to rise");
    player.Tap(&table.m_M2SIVaseItem.at(0)->m_VaseButton->GetNode());
}

// Swaps two photos that the answer does not want swapped.
void SwapTwoPhotos(Player& player, const LockBase& lock)
{
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            LockBase::Key swapped = lock.m_MyKey;
            std::swap(swapped[a], swapped[b]);
            if (swapped != lock.m_Key) {
                player.Tap(lock.m_Triggers.at(a));
                player.Tap(lock.m_Triggers.at(b));
                return;
            }
        }
    }
}

void PressLeftHead(Player& player, const LockBase& lock)
{
    player.Tap(lock.m_Triggers.at(0));
}

// A quarter turn of the middle coin, which holds no mark of the answer.
void TurnOneCoin(Player& player, const LockBase& lock)
{
    player.Tap(lock.m_Triggers.at(4));
}

// A breath blown at the wrong time blows no figure.
void PuffOnce(Player& player, const LockBase& lock)
{
    player.Tap(lock.GetNode().Find("Hold"));
}

// Pushes the fuse box's lever right from the middle, off the chalked way.
void PushLeverRight(Player& player, const LockBase&)
{
    DragBy(player, player.Find("M2DYFuseLock/Knob"), {60, 0});
}

// The bagua's signs but the last, and then a wrong one.
void MissLastSign(Player& player, const LockBase& lock)
{
    LockBase::Key presses = lock.m_Key;
    presses.back() = presses.back() == 0 ? 7 : 0;
    for (const int stud : presses)
        player.Tap(lock.m_Triggers.at(stud));
}

// Granny He's seals but the last, then a wrong one, and OK.
void MissLastSeal(Player& player, const LockBase& lock)
{
    LockBase::Key stamps = lock.m_Key;
    stamps.back() = (stamps.back() + 1) % 6;
    for (const int seal : stamps)
        player.Tap(lock.m_Triggers.at(seal));
    player.Tap("M2DYSealsLock/Enter");
}

// A turn of each ring, the big one twice: no way to the sorted tin.
void TurnEachRing(Player& player, const LockBase& lock)
{
    for (const int ring : {0, 2, 2, 1})
        player.Tap(lock.m_Triggers.at(ring));
}

const LockCase kLocks[] = {
    {.room = kStreet,
     .lock = "M2LSSugarFiguresLock",
     .wrongMove = PuffOnce,
     .flags = {"C2_044", "M2LSPutMaltose", "M2LSPutSugar"},
     .resetRestoresLook = false,
     .resets = false,
     .chapter = 2},
    {.room = kStreet,
     .lock = "M2SIDoughFigurineLock",
     .wrongMove = SwapTwoPhotos,
     .flags = {"C2_048"},
     .resets = false,
     .chapter = 2},
    {.room = kBackRoom,
     .lock = "M2SIJossRotate",
     .wrongMove = PressLeftHead,
     .flags = {"C2_012", "M2SICoupletLock", "M2SIPutIncense"},
     .resets = false,
     .chapter = 2},
    // The right four words of type, in the wrong order.
    {.room = kBackRoom,
     .lock = "M2SICoupletLock",
     .wrongMove = LockCase::TapTriggers({2, 5, 3, 0}),
     .flags = {"C2_123"},
     .chapter = 2},
    {.room = kBackRoom, .lock = "M2SIZodiacLock", .flags = {"C2_011"}, .chapter = 2},
    {.room = kBackRoom, .lock = "M2SISweetTinLock", .flags = {"C2_121"}, .resets = false, .chapter = 2},
    {.room = kBackRoom, .lock = "M2SICopperCashBoxLock", .wrongMove = TurnOneCoin, .flags = {"C2_009"}, .chapter = 2},
    {.room = kCourtyard,
     .lock = "M2SITableLock",
     .wrongMove = PutOneFlower,
     .flags = {"C2_057", "M2DYSealsLock"},
     .chapter = 2},
    {.room = kCourtyard, .lock = "M2DYFuseLock", .wrongMove = PushLeverRight, .flags = {"C2_0591"}, .chapter = 2},
    {.room = kCourtyard, .lock = "M2DYBaguaLock", .wrongMove = MissLastSign, .flags = {"C2_0593"}, .chapter = 2},
    {.room = kCourtyard, .lock = "M2DYSealsLock", .wrongMove = MissLastSeal, .flags = {"C2_0595"}, .chapter = 2},
    // Two bricks of the crane swapped out of their places.
    {.room = kCourtyard,
     .lock = "M2DYBricksLock",
     .wrongMove = LockCase::TapTriggers({0, 1}),
     .flags = {"C2_126"},
     .chapter = 2},
    {.room = kCourtyard,
     .lock = "M2DYRingsLock",
     .wrongMove = TurnEachRing,
     .flags = {"C2_0597", "M2DYBricksLock"},
     .chapter = 2},
};
INSTANTIATE_TEST_SUITE_P(SweetShop, LockTest, testing::ValuesIn(kLocks), NameOfLock);

class SweetShopLocks : public RoomTest {
protected:
    SweetShopLocks() { chapter = 2; }
};

// The words of the shrine's strip in the room, left to right.
std::vector<std::string> StripWords(Player& player)
{
    std::vector<std::string> words;
    for (int slot = 0; slot < 4; ++slot)
        words.push_back(FindIn<Text>(player, fmt::format("Strip/Word{}", slot))->GetText());
    return words;
}

// The strip over the shrine takes each word as it is printed, and keeps the answer once it is up.
TEST_F(SweetShopLocks, TheShrineStripInTheRoomShowsTheWordsAsTheyArePrinted)
{
    beforeRoom = [] { GameDataMgr::SaveDo("C2_123"); };
    PlayIn(kBackRoom, [](Player& player) {
        Walker walker(player);
        walker.Tap("Shrine");
        const Ref<LockBase> lock = FindIn<LockBase>(player, "M2SICoupletLock");
        player.Tap(lock->m_Triggers.at(5));
        Settle(player);
        EXPECT_EQ(StripWords(player), (std::vector<std::string>{"合", "", "", ""}));
        for (const int block : {2, 3, 0})
            player.Tap(lock->m_Triggers.at(block));
        walker.WaitUntil([] { return GameDataMgr::IsDo("M2SICoupletLock"); }, "the strip to be judged");
        Settle(player);
        EXPECT_EQ(StripWords(player), (std::vector<std::string>{"合", "家", "团", "圆"}));
    });
    Resume([](Player& player) {
        EXPECT_EQ(StripWords(player), (std::vector<std::string>{"合", "家", "团", "圆"}));
        EXPECT_TRUE(Player::FindReachable("ShrineDone"));
    });
}

// The pointer stops where the street drew it, says that sign, and the money box behind the counter wants that sign's
// friends and those of the sign across from it.
TEST_F(SweetShopLocks, TheMoneyBoxWantsTheFriendsOfTheSignThatThePainterWheelStopsAt)
{
    beforeRoom = [] {
        GameDataMgr::_ChapterData->AddGoodsItem("M2_Item1");
        GameDataMgr::SaveDo("C2_042");
    };
    PlayIn(kStreet, [&](Player& player) {
        const int sector = GameDataMgr::GetInt("M2SISugarTableLockm_SugarIndex", -1);
        ASSERT_GE(sector, 0) << "the sector is drawn when the street is entered";
        ASSERT_LT(sector, 12);
        Walker walker(player);
        walker.Tap("Wheel");
        walker.Use("M2_Item1", "Right/Slot");
        player.Wait(6s);
        walker.Tap("Right/Dial/Pointer");
        const std::string sign = LanguageMgr::GetText(fmt::format("T2_4_{}", sector + 14));
        player.WaitUntil(
            [&] {
                return std::ranges::any_of(
                    Player::Texts(), [&](const std::string& text) { return text.find(sign) != std::string::npos; });
            },
            "the pointer's sign");
        // The street's wheel, behind the close-up, stops there too.
        const float street = Player::FindAll("M2LollipopShop/Wheel/Pointer").at(0)->Angle();
        const float table = Player::FindAll("M2SISugarTableLock/Right/Dial/Pointer").at(0)->Angle();
        EXPECT_NEAR(std::remainder(street - table, 360.f), 0, 0.5f);
    });
    beforeRoom = [] { GameDataMgr::SaveDo("C2_011"); };
    PlayIn(kBackRoom, [&](Player& player) {
        const int sector = GameDataMgr::GetInt("M2SISugarTableLockm_SugarIndex", -1);
        const Ref<LockBase> box = OpenLock(player, "M2SIZodiacLock");
        const std::vector<std::vector<int>> friends{{0, 4, 8}, {1, 5, 9}, {2, 6, 10}, {3, 7, 11}};
        EXPECT_EQ(box->m_Key, ZodiacWheels::KeyFor(sector, friends));
    });
}

// Qiao Lin's drawing shows each photo's figure in the colour of its slot, at places drawn once and kept.
TEST_F(SweetShopLocks, TheDrawingShowsThePhotosOrderByColourAndKeepsWhereItDrewThem)
{
    const auto lookAtTheDrawing = [](Player& player) {
        Walker walker(player);
        walker.TapItem("M2_Item34");
        const std::optional<std::vector<int>> order = GameDataMgr::GetIntArray("M2SIDoughFigurineLockm_Key");
        const std::optional<std::vector<int>> places = GameDataMgr::GetIntArray("M2SIDoughFigurineLockm_PositKey");
        if (!order || !places || order->size() != 3 || places->size() != 3) {
            ADD_FAILURE() << "the order and the places are drawn and kept";
            return std::vector<int>{};
        }
        for (int slot = 0; slot < 3; ++slot) {
            const Ref<Node> treasure = Player::FindAll(fmt::format("M2_Item34/Treasure{}", slot)).at(0);
            const Ref<Node> place = Player::FindAll(fmt::format("M2_Item34/Place{}", places->at(slot))).at(0);
            EXPECT_TRUE(treasure->IsActiveInHierarchy());
            EXPECT_EQ(treasure->GetComponent<Image>()->GetSprite()->name,
                      fmt::format("dough_white{}", order->at(slot)));
            EXPECT_EQ(treasure->WorldPosition(), place->WorldPosition());
        }
        return *places;
    };
    beforeRoom = [] {
        GameDataMgr::_ChapterData->AddGoodsItem("M2_Item34");
        GameDataMgr::SaveDo("C2_048");
    };
    PlayIn(kStreet, [&](Player& player) { lookAtTheDrawing(player); });
    beforeRoom = [] {};
    PlayIn(kStreet, [&](Player& player) {
        const std::optional<std::vector<int>> before = GameDataMgr::GetIntArray("M2SIDoughFigurineLockm_PositKey");
        EXPECT_EQ(lookAtTheDrawing(player), before);
    });
}

// Opens the hint window on the page before `page`, which is bought already, and turns to it.
void ShowBoughtPage(Player& player, const std::string& page)
{
    player.Tap("Hint");
    if (Player::FindReachable("GetHint"))
        player.Tap("GetHint");
    player.Tap("NextHint");
    player.Wait(1s);
    Snapshot(player, "hint_" + page);
}

// The hint pages that show a drawn answer show this chapter record's: the board's puzzle, the photos' order and the
// money box's signs.
TEST_F(SweetShopLocks, TheAnswerPagesShowTheDrawnAnswers)
{
    beforeRoom = [] {
        for (const char* done : {"M2LSChessLock", "M2SIUseCoin"})
            GameDataMgr::SaveDo(done);
        GameDataMgr::_TipData->Buy("2_3_1");
    };
    PlayIn(kStreet, [](Player& player) {
        ShowBoughtPage(player, "2_3_1");
        const int puzzle = GameDataMgr::GetInt("M2LSOthelloLockm_CurrIndex", -1);
        ASSERT_GE(puzzle, 0);
        EXPECT_TRUE(Player::FindAll(fmt::format("OthelloAnswer/Board{}", puzzle)).at(0)->IsActiveInHierarchy());
    });
    beforeRoom = [] {
        for (const char* done : {"M2LSOthelloLock", "UseM2_Item3", "M2SILotusLock", "M2SISweetTinLock",
                                 "M2LSPutMaltose", "M2LSPutSugar", "M2LSSugarFiguresLock", "M2SIHuaRongLock"})
            GameDataMgr::SaveDo(done);
        GameDataMgr::_TipData->Buy("2_9_1");
    };
    PlayIn(kStreet, [](Player& player) {
        ShowBoughtPage(player, "2_9_1");
        const std::vector<int> order =
            GameDataMgr::GetIntArray("M2SIDoughFigurineLockm_Key").value_or(std::vector<int>{});
        ASSERT_EQ(order.size(), 3U);
        for (int slot = 0; slot < 3; ++slot) {
            const Ref<Node> photo = Player::FindAll(fmt::format("Hint2_32Tips/Photo{}", slot)).at(0);
            EXPECT_EQ(photo->GetComponent<Image>()->GetSprite()->name, fmt::format("dough{}", order[slot]));
        }
    });
    beforeRoom = [] {
        for (const char* done : {"M2SIDoughFigurineLock", "M2SICoupletLock", "M2SIJossRotate", "M2SICopperCashBoxLock"})
            GameDataMgr::SaveDo(done);
        GameDataMgr::_TipData->Buy("2_12_1");
    };
    PlayIn(kBackRoom, [](Player& player) {
        ShowBoughtPage(player, "2_12_1");
        const std::vector<int> signs = GameDataMgr::GetIntArray("M2SIZodiacLockm_Key").value_or(std::vector<int>{});
        ASSERT_EQ(signs.size(), 4U);
        for (int wheel = 0; wheel < 4; ++wheel) {
            const Ref<Node> mark = Player::FindAll(fmt::format("ZodiacAnswer/Signs/Mark{}", wheel)).at(0);
            EXPECT_EQ(mark->GetComponent<Image>()->GetSprite()->name, fmt::format("sign{}", signs[wheel]));
        }
    });
}

// Once the walls have eyes, the paper lantern held out to the burner is lit there and clears the mist; before, the
// burner's eye stays shut.
TEST_F(SweetShopLocks, TheLanternIsLitAtTheBurnerOnceTheWallsHaveEyes)
{
    beforeRoom = [] {
        GameDataMgr::_ChapterData->AddGoodsItem("M2_Item22");
        GameDataMgr::SaveDo("C2_012");
    };
    PlayIn(kBackRoom, [](Player& player) {
        Walker walker(player);
        walker.Tap("Burner");
        walker.Tap("Eye");
        player.WaitUntil(
            [] {
                return std::ranges::any_of(
                    Player::Texts(), [](const std::string& text) { return text == LanguageMgr::GetText("T2_4_12"); });
            },
            "the shut eye");
        walker.ClosePop();
        walker.Select("M2_Item22");
        walker.Tap("Burner");
        walker.Settle();
        EXPECT_FALSE(GameDataMgr::IsDo("M3DisappearEvilWall")) << "the walls have no eyes yet";
        EXPECT_TRUE(Walker::Holds("M2_Item22"));
    });
    beforeRoom = [] { GameDataMgr::SaveDo("M2BPoolLock"); };
    PlayIn(kBackRoom, [](Player& player) {
        Walker walker(player);
        walker.Select("M2_Item22");
        walker.Tap("Burner");
        walker.WaitUntil([] { return GameDataMgr::IsDo("M3DisappearEvilWall"); }, "the mist to clear");
        walker.Settle();
        EXPECT_FALSE(Walker::Holds("M2_Item22"));
    });
}

// With LATCHKEY_SHOTS set, each close-up and its how-to-play are pictured in English and in Chinese.
TEST_F(SweetShopLocks, EachLockOpensFromItsSpotAndTellsHowToPlayIt)
{
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> rooms{
        {kStreet,
         {{"StepBoard", "M2LSOthelloLock"}, {"Stove", "M2LSSugarFiguresLock"}, {"DoughPole", "M2SIDoughFigurineLock"}}},
        {kBackRoom,
         {{"Burner", "M2SIJossRotate"},
          {"MoneyBox", "M2SIZodiacLock"},
          {"CoinBox", "M2SICopperCashBoxLock"},
          {"Shrine", "M2SICoupletLock"}}},
        {kCourtyard,
         {{"Vases/LeftHalf", "M2SITableLock"},
          {"FuseBox", "M2DYFuseLock"},
          {"Bagua", "M2DYBaguaLock"},
          {"SealBox", "M2DYSealsLock"},
          {"BeadTin", "M2DYRingsLock"}}},
    };
    // Their first words are read already, so that nothing stands in front of the rules.
    beforeRoom = [] {
        for (const char* paragraph : {"C2_041", "C2_044", "C2_048", "C2_012", "C2_011", "C2_009", "C2_123", "C2_057",
                                      "C2_0591", "C2_0593", "C2_0595", "C2_0597", "M2DYBricksLock"})
            GameDataMgr::SaveDo(paragraph);
    };
    for (const auto& [language, code] : {std::pair{"en", 2}, std::pair{"zh", 1}}) {
        options.language = code;
        for (const auto& [room, spots] : rooms) {
            PlayIn(room, [&](Player& player) {
                Snapshot(player, fmt::format("{}_{}", room, language));
                PictureEachLock(player, spots, language);
            });
        }
    }
}

} // namespace
} // namespace lk
