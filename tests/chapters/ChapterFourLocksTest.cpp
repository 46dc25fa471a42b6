#include "bot/solvers/BoardSolvers.h"
#include "chapters/late/bedrooms/M1404BSlideLock.h"
#include "chapters/late/rooftop/DoorLights.h"
#include "chapters/late/rooftop/M4RDoorLock.h"
#include "chapters/late/rooftop/M4RWashLock.h"
#include "chapters/late/rooftop/M4RopeLock.h"
#include "chapters/late/room1/M4R1BookLock.h"
#include "chapters/late/staircase/M4SMooncakeLock.h"
#include "chapters/late/staircase/M4SOpenGiftBoxLock.h"
#include "data/records/GameDataMgr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "support/LockTest.h"

#include <regex>

namespace lk {
namespace {

const std::string kOfferings = "M9Offerings";

// Pushes one tile of the slide a cell, into a free cell.
void PushTile(Player& player, const LockBase& lock, int tile, Vec2 way)
{
    DragBy(player, static_cast<const M1404BSlideLock&>(lock).TileAt(tile), way * 40.0f);
}

const LockCase kLocks[] = {
    {.room = kOfferings,
     .lock = "M1404BSlideLock",
     .wrongMove = [](Player& player, const LockBase& lock) { PushTile(player, lock, 6, {0, 1}); }},
    {.room = kOfferings, .lock = "M4MCabinet2Lock"},
    {.room = kOfferings, .lock = "M2PigHeadLock"},
    {.room = kOfferings, .lock = "M4RDoorLock"},
    {.room = kOfferings, .lock = "M4SOpenGiftBoxLock", .flags = {"OpenM4SCouplet"}},
    {.room = kOfferings, .lock = "M4SMooncakeLock", .wrongMove = LockCase::TapTriggers({0, 1})},
    {.room = kOfferings, .lock = "M4R1BookLock", .wrongMove = LockCase::TapTriggers({0, 1})},
    {.room = kOfferings, .lock = "M4RWashLock", .wrongMove = LockCase::TapTriggers({2, 3})},
    {.room = kOfferings,
     .lock = "M4RopeLock",
     .wrongMove =
         [](Player& player, const LockBase& lock) {
             DragBy(player, static_cast<const M4RopeLock&>(lock).Knot(0), {30, -20});
         }},
};
INSTANTIATE_TEST_SUITE_P(ChapterFour, LockTest, testing::ValuesIn(kLocks), NameOfLock);

class ChapterFourLocksTest : public RoomTest {};

std::vector<float> AlphasOf(Player& player, const std::string& plate)
{
    std::vector<float> alphas;
    for (int fruit = 0; fruit < 4; ++fruit)
        alphas.push_back(FindIn<Image>(player, plate + "/Orange" + std::to_string(fruit))->GetColor().a);
    return alphas;
}

// Other rooms read the answer as four counts of fruit, so it must be stored as soon as the room is entered.
TEST_F(ChapterFourLocksTest, TheOfferingsAreCountsThatOtherRoomsCanRead)
{
    PlayIn(kOfferings, [](Player&) {
        const std::optional<std::vector<int>> answer = GameDataMgr::GetIntArray("M2PigHeadLockm_Key");
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->size(), 4u);
        for (const int count : *answer) {
            EXPECT_GE(count, 0);
            EXPECT_LE(count, 4);
        }
    });
}

TEST_F(ChapterFourLocksTest, AFullPlateEmptiesOnTheNextTap)
{
    beforeRoom = [] { GameDataMgr::SaveIntArray("M2PigHeadLockm_Key", LockBase::Key{4, 4, 4, 4}); };
    PlayIn(kOfferings, [](Player& player) {
        const Ref<LockBase> lock = OpenLock(player, "M2PigHeadLock");
        Settle(player);
        const std::string plate = "M2PigHeadLock/Plate1";
        for (int taps = 0; taps < 3; ++taps)
            player.Tap(lock->m_Triggers.at(1));
        EXPECT_EQ(AlphasOf(player, plate), (std::vector<float>{1, 1, 1, 0}));
        player.Tap(lock->m_Triggers.at(1));
        player.Tap(lock->m_Triggers.at(1));
        EXPECT_EQ(AlphasOf(player, plate), (std::vector<float>{0, 0, 0, 0}));
        EXPECT_EQ(lock->m_MyKey, (LockBase::Key{0, 0, 0, 0}));
    });
}

TEST_F(ChapterFourLocksTest, APushedButtonSitsLowerAndDarkerUntilItIsLetOut)
{
    PlayIn(kOfferings, [](Player& player) {
        const Ref<LockBase> lock = OpenLock(player, "M4MCabinet2Lock");
        Settle(player);
        const Ref<Image> button = lock->m_Triggers.at(1);
        player.Tap(button);
        player.Wait(0.5s);
        EXPECT_NEAR(button->GetNode().LocalScale().x, 0.85f, 0.001f);
        EXPECT_NEAR(button->GetColor().r, 0.6f, 0.001f);
        player.Tap(button);
        player.Wait(0.5s);
        EXPECT_NEAR(button->GetNode().LocalScale().x, 1, 0.001f);
        EXPECT_EQ(button->GetColor(), Color{});
    });
}

// The tray as it starts: tile 0 on cell 0 and tile 1 on cell 3 have free cells below them, behind bars.
TEST_F(ChapterFourLocksTest, ABarStopsATileThatAFreeCellLiesBehind)
{
    PlayIn(kOfferings, [](Player& player) {
        const auto lock = OpenLock(player, "M1404BSlideLock").As<M1404BSlideLock>();
        Settle(player);
        PushTile(player, *lock, 0, {0, -1});
        PushTile(player, *lock, 1, {0, -1});
        player.Wait(1s);
        EXPECT_EQ(lock->m_MyKey, (LockBase::Key{0, 3, 9, 5, 6, 10, 8}));
        PushTile(player, *lock, 0, {1, 0});
        player.Wait(1s);
        EXPECT_EQ(lock->m_MyKey.at(0), 1);
        EXPECT_EQ(lock->TileAt(0)->GetNode().AnchoredPosition(), lock->CellPosition(1));
    });
}

// The poster's order is read entry by entry, by the tiles and the card; an order that names a picture the tray does not
// have is not used.
TEST_F(ChapterFourLocksTest, TheTilesShowThePosterPicturesOnlyWhenTheWholeOrderFits)
{
    const struct {
        std::vector<int> order;
        std::vector<int> pictures;
    } cases[] = {
        {{8, 7, 6, 5, 4, 3, 2, 1, 0}, {7, 5, 4, 3, 0, 1, 2}},
        {{8, 7, 6, 5, 4, 3, 2, 1, 9}, {0, 1, 2, 3, 4, 5, 6}},
        {{8, 7, 6}, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& [order, pictures] : cases) {
        beforeRoom = [order] { GameDataMgr::SaveIntArray("M4MYZPosterLockm_PictureKey", order); };
        PlayIn(kOfferings, [&](Player& player) {
            const auto lock = OpenLock(player, "M1404BSlideLock").As<M1404BSlideLock>();
            EXPECT_EQ(lock->m_PictureKey, pictures) << testing::PrintToString(order);
            // The card shows each tile's picture where that tile belongs.
            for (int tile = 0; tile < std::ssize(pictures); ++tile) {
                const Ref<Node> mark = lock->GetNode().Find(fmt::format("Card/Mark{}", tile));
                ASSERT_TRUE(mark);
                EXPECT_EQ(mark->GetComponent<Image>()->GetSprite(), lock->TileAt(tile)->GetSprite()) << tile;
            }
        });
    }
}

// Four lamps in a row, each wired to the next; a lamp at 3 burns too hot to take a tap.
TEST(DoorLights, AfterTheFirstTapOnlyAWiredLampThatIsNotTooHotTakesOne)
{
    const std::vector<std::vector<int>> ways{{1}, {0, 2}, {1, 3}, {2}};
    const struct {
        std::vector<int> values;
        int last;
        int lamp;
        bool takes;
    } cases[] = {
        {{3, 0, 0, 0}, DoorLights::kNone, 0, true},
        {{0, 0, 0, 0}, DoorLights::kNone, 3, true},
        {{0, 0, 0, 0}, 1, 2, true},
        {{0, 0, 0, 0}, 1, 3, false},
        {{0, 0, 3, 0}, 1, 2, false},
        {{0, 0, 0, 0}, 1, 1, false},
        {{0, 0, 0, 0}, 1, 4, false},
        {{0, 0, 0, 0}, 1, -1, false},
        {{0, 0, 0, 0}, 7, 0, false},
    };
    for (const auto& [values, last, lamp, takes] : cases) {
        DoorLights board{values, ways, 4, last};
        EXPECT_EQ(board.TryMove(lamp), takes ? Outcome::Moved : Outcome::Refused)
            << testing::PrintToString(values) << " after " << last << ", lamp " << lamp;
        if (takes) {
            EXPECT_EQ(board.last, lamp);
            EXPECT_EQ(board.values[lamp], (values[lamp] + 1) % 4);
        } else {
            EXPECT_EQ(board.values, values);
            EXPECT_EQ(board.last, last);
        }
    }
}

// The lamps that take the next tap are those drawn bright; Reset makes them all bright again.
TEST_F(ChapterFourLocksTest, OnlyTheLampsThatTakeATapAreBright)
{
    PlayIn(kOfferings, [](Player& player) {
        const auto lock = OpenLock(player, "M4RDoorLock").As<M4RDoorLock>();
        Settle(player);
        const auto bright = [&] {
            std::vector<int> lamps;
            for (int lamp = 0; lamp < 6; ++lamp) {
                if (lock->m_Triggers.at(lamp)->GetColor() == Color{})
                    lamps.push_back(lamp);
            }
            return lamps;
        };
        EXPECT_EQ(bright(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        player.Tap(lock->m_Triggers.at(0));
        EXPECT_EQ(bright(), (std::vector<int>{1, 3, 5}));
        player.Tap(lock->m_Triggers.at(2));
        EXPECT_EQ(lock->m_MyKey, (LockBase::Key{1, 0, 0, 0, 0, 0}));
        player.Tap(lock->m_Triggers.at(3));
        player.Tap(lock->m_Triggers.at(0));
        player.Tap(lock->m_Triggers.at(3));
        player.Tap(lock->m_Triggers.at(0));
        player.Tap(lock->m_Triggers.at(3));
        EXPECT_EQ(lock->m_MyKey, (LockBase::Key{3, 0, 0, 3, 0, 0}));
        EXPECT_EQ(bright(), (std::vector<int>{2, 4}));
        PressReset(player);
        player.Wait(1s);
        EXPECT_EQ(bright(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        player.Tap(lock->m_Triggers.at(4));
        EXPECT_EQ(lock->m_MyKey, (LockBase::Key{0, 0, 0, 0, 1, 0}));
    });
}

class GiftBoxTest : public ChapterFourLocksTest {
protected:
    // Ribbon 1 first, then 3, 0 and 2.
    static constexpr std::array kOrder{1, 3, 0, 2};

    void PlayBox(bool couplets, const std::function<void(Player&, M4SOpenGiftBoxLock&)>& script)
    {
        beforeRoom = [couplets] {
            GameDataMgr::SaveIntArray("M4SOpenGiftBoxLockm_Key", LockBase::Key{2, 0, 3, 1});
            if (couplets)
                GameDataMgr::SaveDo("OpenM4SCouplet");
        };
        PlayIn(kOfferings, [&](Player& player) {
            const auto box = OpenLock(player, "M4SOpenGiftBoxLock").As<M4SOpenGiftBoxLock>();
            Settle(player);
            script(player, *box);
        });
    }

    static void Cut(Player& player, const LockBase& box, std::span<const int> ribbons)
    {
        for (const int ribbon : ribbons) {
            player.Tap(box.m_Triggers.at(ribbon));
            player.Wait(0.6s);
        }
    }

    static float MarkAlpha(Player& player, int ribbon)
    {
        return FindIn<Image>(player, fmt::format("M4SOpenGiftBoxLock/Box/Ribbon{}/Snip", ribbon))->GetColor().a;
    }

    static bool Says(const std::string& words)
    {
        return std::ranges::any_of(Player::Texts(),
                                   [&](const std::string& text) { return text.find(words) != std::string::npos; });
    }
};

// The right order is not enough while the couplets are not up: the box is empty, and is tied up again.
TEST_F(GiftBoxTest, TheWrongOrderOrNoCoupletsFindAnEmptyBoxThatIsTiedUpAgain)
{
    // The flag stays in the save, so the run without it comes first.
    for (const bool couplets : {false, true}) {
        PlayBox(couplets, [&](Player& player, M4SOpenGiftBoxLock& box) {
            Cut(player, box, couplets ? std::vector<int>{3, 1, 0, 2} : std::vector<int>{kOrder.begin(), kOrder.end()});
            player.Wait(3.5s);
            // The line is said once in a chapter, over the cut strings and the empty box; after that the banner
            // sends her back to the knots.
            if (!couplets) {
                EXPECT_TRUE(Says("wrong order"));
                EXPECT_EQ(MarkAlpha(player, 3), 1);
                EXPECT_EQ(FindIn<Image>(player, "M4SOpenGiftBoxLock/Box/Empty")->GetColor().a, 1);
            } else {
                EXPECT_TRUE(Says("tied themselves up again"));
            }
            Settle(player);
            EXPECT_FALSE(box.IsSolved());
            EXPECT_EQ(box.m_MyKey, (LockBase::Key{-1, -1, -1, -1}));
            EXPECT_EQ(MarkAlpha(player, 3), 0);
            EXPECT_EQ(FindIn<Image>(player, "M4SOpenGiftBoxLock/Box/Empty")->GetColor().a, 0);
        });
    }
}

// Reset unties everything that the cuts did, so the next four cuts are judged afresh.
TEST_F(GiftBoxTest, AResetInTheMiddleTiesTheBoxUpWhole)
{
    PlayBox(true, [&](Player& player, M4SOpenGiftBoxLock& box) {
        Cut(player, box, std::vector<int>{1, 0});
        PressReset(player);
        player.Wait(1s);
        EXPECT_EQ(MarkAlpha(player, 1), 0);
        EXPECT_EQ(MarkAlpha(player, 0), 0);
        Cut(player, box, kOrder);
        player.Wait(3s);
        EXPECT_TRUE(box.IsSolved());
        EXPECT_EQ(CountInBag("M9_Item4"), 1);
    });
}

// A lifted cake goes back where it lay, whether it is put down, exchanged or the tray is reset under it.
TEST_F(ChapterFourLocksTest, ALiftedMooncakeComesBackToItsPlace)
{
    PlayIn(kOfferings, [](Player& player) {
        const auto lock = OpenLock(player, "M4SMooncakeLock").As<M4SMooncakeLock>();
        Settle(player);
        const Ref<Node> cake = lock->m_Triggers.at(2);
        const Vec2 home = cake->AnchoredPosition();
        player.Tap(cake);
        player.Wait(0.5s);
        EXPECT_NE(cake->AnchoredPosition(), home);
        player.Tap(cake);
        player.Wait(0.5s);
        EXPECT_EQ(cake->AnchoredPosition(), home);
        EXPECT_EQ(lock->m_MyKey, (LockBase::Key{3, 0, 4, 1, 2}));
        player.Tap(cake);
        PressReset(player);
        player.Wait(0.5s);
        EXPECT_EQ(cake->AnchoredPosition(), home);
        EXPECT_EQ(lock->m_ChooseIndex, -1);
        player.Tap(cake);
        player.Tap(lock->m_Triggers.at(0));
        player.Wait(0.5s);
        EXPECT_EQ(cake->AnchoredPosition(), home);
        EXPECT_EQ(lock->m_MyKey, (LockBase::Key{4, 0, 3, 1, 2}));
    });
}

// The lamps of the altar read the books' order as places of their own key, so it must be the five books, stored.
TEST_F(ChapterFourLocksTest, TheBooksOrderIsStoredAsAnOrderOfTheFive)
{
    PlayIn(kOfferings, [](Player&) {
        std::optional<std::vector<int>> order = GameDataMgr::GetIntArray("M4R1BookLockm_Key");
        ASSERT_TRUE(order);
        std::ranges::sort(*order);
        EXPECT_EQ(*order, (std::vector<int>{0, 1, 2, 3, 4}));
    });
}

// A tap while two books change places is not taken; the exchange lands, and the shelf lays them side by side again.
TEST_F(ChapterFourLocksTest, ATapDuringAnExchangeIsNotTaken)
{
    beforeRoom = [] { GameDataMgr::SaveIntArray("M4R1BookLockm_Key", LockBase::Key{4, 3, 2, 1, 0}); };
    PlayIn(kOfferings, [](Player& player) {
        const auto lock = OpenLock(player, "M4R1BookLock").As<M4R1BookLock>();
        Settle(player);
        player.Tap(lock->m_Triggers.at(0));
        player.Wait(0.5s);
        player.Tap(lock->m_Triggers.at(4));
        player.Tap(lock->m_Triggers.at(2));
        player.Wait(1s);
        EXPECT_EQ(lock->m_MyKey, (LockBase::Key{4, 1, 2, 3, 0}));
        EXPECT_EQ(lock->m_TouchIndex, -1);
        for (int place = 1; place < 5; ++place) {
            const Ref<Node> left = lock->m_Triggers.at(place - 1);
            const Ref<Node> right = lock->m_Triggers.at(place);
            EXPECT_LT(left->AnchoredPosition().x, right->AnchoredPosition().x) << place;
            EXPECT_EQ(right->AnchoredPosition().y, left->AnchoredPosition().y) << place;
        }
    });
}

// The room's own shelf stands in the order that the close-up was left in, from the room's entry on.
TEST_F(ChapterFourLocksTest, TheRoomsShelfFollowsTheBooks)
{
    beforeRoom = [] { GameDataMgr::SaveIntArray("M4R1BookLockm_MyKey", LockBase::Key{4, 3, 2, 1, 0}); };
    PlayIn(kOfferings, [](Player& player) {
        const auto shelf = [&player] {
            std::vector<std::string> names;
            for (int place = 0; place < 5; ++place)
                names.push_back(FindIn<Image>(player, "Books/Volume" + std::to_string(place))->GetSprite()->name);
            return names;
        };
        EXPECT_EQ(shelf(), (std::vector<std::string>{"register_book4", "register_book3", "register_book2",
                                                     "register_book1", "register_book0"}));
        const auto lock = OpenLock(player, "M4R1BookLock").As<M4R1BookLock>();
        Settle(player);
        TapTrigger(player, *lock, 0);
        TapTrigger(player, *lock, 1);
        Settle(player);
        EXPECT_EQ(shelf(), (std::vector<std::string>{"register_book3", "register_book4", "register_book2",
                                                     "register_book1", "register_book0"}));
    });
}

// A line that differs from the one that Skip shows opens too, as long as every two neighbours share a colour.
TEST_F(ChapterFourLocksTest, AnyLineOfWashingWhoseNeighboursShareAColourOpens)
{
    PlayIn(kOfferings, [](Player& player) {
        const auto lock = OpenLock(player, "M4RWashLock").As<M4RWashLock>();
        Settle(player);
        // From 0 1 2 3 4 to 3 2 0 4 1: green-blue, yellow-green, red-yellow, red-blue, blue.
        for (const int place : {0, 3, 1, 2, 2, 3, 3, 4})
            TapTrigger(player, *lock, place);
        EXPECT_EQ(lock->m_MyKey, (LockBase::Key{3, 2, 0, 4, 1}));
        EXPECT_NE(lock->m_MyKey, lock->m_Key);
        EXPECT_TRUE(lock->IsSolved());
        Settle(player);
        EXPECT_EQ(CountInBag("M9_Item4"), 1);
    });
}

// A peg stays on the board however far it is dragged, and the first way of laying them out is the places as listed.
TEST_F(ChapterFourLocksTest, APegStaysOnTheBoard)
{
    beforeRoom = [] { GameDataMgr::SaveInt("M4RopeLockm_RandomIndex", 0); };
    PlayIn(kOfferings, [](Player& player) {
        const auto lock = OpenLock(player, "M4RopeLock").As<M4RopeLock>();
        Settle(player);
        const Ref<Node> peg = lock->Knot(3);
        DragBy(player, peg, {900, 900});
        player.Wait(0.5s);
        EXPECT_EQ(peg->AnchoredPosition(), (Vec2{240, 200}));
        EXPECT_FALSE(lock->IsSolved());
        EXPECT_EQ(lock->m_MyKey, (LockBase::Key{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(lock->Knot(0)->AnchoredPosition(), (Vec2{-118, -129}));
    });
}

// Lantern i shows the number of book (entry i of the books' order).
TEST_F(ChapterFourLocksTest, TheLanternsHangTheirNumbersInTheBooksOrder)
{
    const struct {
        std::vector<int> books;
        std::vector<std::string> numbers;
    } cases[] = {
        {{4, 3, 2, 1, 0}, {"scrawl1", "scrawl5", "scrawl4", "scrawl3", "scrawl2"}},
        {{0, 1, 2, 3, 4}, {"scrawl2", "scrawl3", "scrawl4", "scrawl5", "scrawl1"}},
    };
    for (const auto& [books, numbers] : cases) {
        beforeRoom = [books] {
            GameDataMgr::SaveIntArray("M4R1BookLockm_Key", books);
            GameDataMgr::SaveIntArray("M4ALanternLockm_Key", LockBase::Key{1, 2, 3, 4, 0});
        };
        PlayIn(kOfferings, [&](Player& player) {
            OpenLock(player, "M4ALanternLock");
            std::vector<std::string> shown;
            for (int lantern = 0; lantern < 5; ++lantern) {
                const auto tag = FindIn<Image>(player, fmt::format("M4ALanternLock/Lantern{}/Number", lantern));
                shown.push_back(tag->GetSprite()->name);
            }
            EXPECT_EQ(shown, numbers) << testing::PrintToString(books);
        });
    }
}

// Opens each close-up of the test room, and its how-to-play text, in one language. With LATCHKEY_SHOTS it leaves a
// picture of each.
class ChapterFourCloseUpsTest : public RoomTest, public testing::WithParamInterface<int> {
protected:
    ChapterFourCloseUpsTest() { options.language = GetParam(); }

    static void Look(Player& player, const std::string& name)
    {
        static const std::regex rawId(R"(^[A-Z]\w*_\w)");
        player.Wait(1s);
        for (const std::string& text : Player::Texts())
            EXPECT_FALSE(std::regex_search(text, rawId)) << name << ": " << text;
        Snapshot(player, fmt::format("{}_{}", name, GetParam()));
    }
};

TEST_P(ChapterFourCloseUpsTest, EachCloseUpAndItsRulesReadWithoutRawIds)
{
    PlayIn(kOfferings, [](Player& player) {
        Look(player, "M9Offerings");
        const std::pair<std::string, std::string> locks[] = {
            {"Cabinet", "M4MCabinet2Lock"}, {"Offerings", "M2PigHeadLock"}, {"Tray", "M1404BSlideLock"},
            {"Door", "M4RDoorLock"},        {"Gift", "M4SOpenGiftBoxLock"}, {"Mooncakes", "M4SMooncakeLock"},
            {"Books", "M4R1BookLock"},      {"Washing", "M4RWashLock"},     {"Ropes", "M4RopeLock"},
            {"Altar", "M4ALanternLock"}};
        for (const auto& [hotspot, lock] : locks) {
            player.Tap(hotspot);
            Settle(player);
            Look(player, lock);
            // A display has nothing to explain.
            if (lock != "M4ALanternLock") {
                const std::size_t texts = Player::Texts().size();
                player.Tap("Window_Main/HowToPlay");
                Look(player, lock + "_rules");
                EXPECT_GT(Player::Texts().size(), texts) << lock;
                player.Tap("DialogOk");
                player.Wait(1s);
            }
            ClosePop(player);
            Settle(player);
        }
    });
}
INSTANTIATE_TEST_SUITE_P(Languages, ChapterFourCloseUpsTest, testing::Range(1, 5));

} // namespace
} // namespace lk
