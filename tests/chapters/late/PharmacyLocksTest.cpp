// The locks of the viewing room, flat 303 and flat 403, in the rooms where the chapter places them.

#include "bot/solvers/Solvers.h"
#include "bot/walk/Walker.h"
#include "chapters/late/flat303/M3303BBeakerLock.h"
#include "chapters/late/flat303/M3303PClockLock.h"
#include "chapters/late/flat303/M3303PRPuppetLock.h"
#include "chapters/late/flat403/M3403RWeighLock.h"
#include "chapters/late/rules/Steelyard.h"
#include "chapters/late/viewingroom/M3VRCuttingLock.h"
#include "chapters/late/viewingroom/M3VRGetAttentionLock.h"
#include "chapters/late/viewingroom/M3VRRegisterDeskLock.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Image.h"
#include "scene/pops/PopMgr.h"
#include "support/LockTest.h"

#include <cmath>

#include <numbers>

namespace lk {
namespace {

using testing::HasSubstr;

// Plays locks of chapter 3 by tapping and dragging as a player would, then checks what the lock
// reports, what is said and what is in the bag. The table kLocks feeds the shared LockTest suite,
// each row bringing a function that makes one wrong move. The PharmacyTest cases go further into
// single locks, and two plain tests check rules without opening a room. A room test fills
// beforeRoom with the flags, items or saved values it needs and only then calls PlayIn. Inside
// PlayIn, steps that take time are followed by a wait, because the state read next changes while
// they run.
constexpr int kChapter = 3;
const std::string kPharmacy = "M3_303PharmacyRoom";
const std::string kBedroom = "M3_303Bedroom";
const std::string kFlat403 = "M3_403Room";
const std::string kHall = "M3_ViewingRoom";

// Drags the minute hand a place past the answer.
void MisplaceMinuteHand(Player& player, const LockBase& lock)
{
    // Places on the dial are 30 degrees apart and counted clockwise from the top: sine goes to x
    // and cosine to y, so place 0 is straight up and place 3 is to the right. The radius of 150 is
    // in the dial's own units, so it is scaled by the dial's width on screen over its own width.
    const Ref<Node> dial = lock.GetNode().Find("Dial");
    const Rect bounds = PointerTargets::ScreenBounds(dial);
    const float scale = bounds.Size().x / dial->Size().x;
    const auto at = [&](int place) {
        const float angle = static_cast<float>(place) * 30 * std::numbers::pi_v<float> / 180;
        return bounds.Centre() + Vec2(std::sin(angle), std::cos(angle)) * 150.0f * scale;
    };
    // Index 1 of both keys is the minute hand: m_MyKey tells where it stands now and m_Key where
    // it belongs. The drag has to start on the hand, then passes from + 1, so it leaves its first
    // place even when the answer's next place is that same one. No wrap is needed: place 12 is 360
    // degrees, the same point as place 0.
    const int from = lock.m_MyKey.at(1);
    player.Press(at(from));
    player.MoveTo(at(from + 1));
    player.MoveTo(at(lock.m_Key.at(1) + 1));
    player.Release();
}

// A needle in a point of no use.
void NeedleInTheWrongPoint(Player& player, const LockBase& lock)
{
    // The needles must be selected first, since a tap without them sets none. The point is the
    // first 0 in the key: for 0, 1, 1, 0, 1, 0, 1, 1 that is point 0. A key with no 0 would give
    // an index one past the last point.
    Walker(player).Select("M3_Item13");
    const auto wrong = std::ranges::find(lock.m_Key, 0);
    player.Tap(lock.m_Triggers.at(static_cast<int>(wrong - lock.m_Key.begin())));
}

// Taps the bottle after the one that the key wants first, counted round the four: if the key
// starts with 3, (3 + 1) % 4 gives bottle 0. The result can never equal the first entry, so this
// one pour is enough to spoil the order.
void PourTheWrongBottle(Player& player, const LockBase& lock)
{
    player.Tap(lock.m_Triggers.at((lock.m_Key.at(0) + 1) % 4));
}

// A weight in the pan, after the pan has been emptied of what a reset left there.
void HangAWeight(Player& player, const LockBase& lock)
{
    // The cast is unchecked, so this function may stand only in the row of M3403RWeighLock.
    // InPan() counts the weights and not what they weigh. Weigh empties a pan that holds
    // something, and weight 0 has to be out of the pan before its tap can hang it, because a
    // weight already there takes no taps.
    if (static_cast<const M3403RWeighLock&>(lock).InPan() > 0) {
        player.Tap(lock.GetNode().Find("Weigh"));
        player.Wait(0.5s);
    }
    player.Tap(lock.m_Triggers.at(0));
}

// Designated initialisers have to follow the order in which LockCase declares its fields. A row
// names only what its lock needs; fields left out keep their defaults.
const LockCase kLocks[] = {
    {.room = kPharmacy, .lock = "M3303PClockLock", .wrongMove = MisplaceMinuteHand, .chapter = kChapter},
    {.room = kPharmacy,
     .lock = "M3303PRPuppetLock",
     .wrongMove = NeedleInTheWrongPoint,
     .items = {"M3_Item13"},
     .chapter = kChapter},
    {.room = kBedroom,
     .lock = "M3303BBeakerLock",
     .wrongMove = PourTheWrongBottle,
     .flags = {"M3303BDoseLock"},
     .chapter = kChapter},
    // The weights that hang in the pan are the player's to take down.
    {.room = kFlat403,
     .lock = "M3403RWeighLock",
     .wrongMove = HangAWeight,
     .items = {"M3_Item3", "M3_Item4", "M3_Item5"},
     .flags = {"M3303PRMedicalLock"},
     .resetRestoresLook = false,
     .chapter = kChapter},
};
// Each parameterised test of LockTest runs once for each row, so a further lock needs only a row
// and a wrong move. The names that NameOfLock returns must differ from row to row, as gtest
// refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Pharmacy, LockTest, testing::ValuesIn(kLocks), NameOfLock);

TEST(Steelyard, TheSecondRopeReadsTenMoreAndTheBeamTipsTowardsTheHeavierSide)
{
    // The tilt has a sign but no degree. A reading of 2 against 12 in the pan gives -kTilt, and 9
    // against 8 gives the full +kTilt, though it is only one off. Since the results are fixed
    // values, they can be compared exactly.
    const struct {
        Steelyard yard;
        float tilt;
    } cases[] = {
        {{.notch = 2, .notches = 10, .onSecondRope = true, .inPan = 12}, 0},
        {{.notch = 2, .notches = 10, .onSecondRope = false, .inPan = 12}, -Steelyard::kTilt},
        {{.notch = 9, .notches = 10, .onSecondRope = false, .inPan = 8}, Steelyard::kTilt},
    };
    for (const auto& [yard, tilt] : cases)
        EXPECT_EQ(yard.Tilt(), tilt) << yard.Reading() << " against " << yard.inPan;

    // Ten notches run from 0 to 9, so the beam starts on its last one. The four checks form one
    // sequence: the refused Up must leave notch 9 alone, so that UpAndRound has an end to wrap
    // from, and the wrap to 0 gives Down its own end.
    Steelyard top{.notch = 9, .notches = 10};
    EXPECT_EQ(top.TrySlide(Steelyard::Slide::Up), Steelyard::Outcome::AtTheEnd);
    EXPECT_EQ(top.TrySlide(Steelyard::Slide::UpAndRound), Steelyard::Outcome::Moved);
    EXPECT_EQ(top.notch, 0);
    EXPECT_EQ(top.TrySlide(Steelyard::Slide::Down), Steelyard::Outcome::AtTheEnd);
}

TEST(PuppetClock, TheFigureShowsTheTimeTwentyFiveMinutesBeforeTheClocksAnswer)
{
    // Each pair is an hour and a minute place of five minutes, so 25 minutes are five places. {2,
    // 3} is 2:15 and becomes 1:50, {1, 10}. {0, 4} is 0:20 and has to go back past twelve to
    // 11:55, {11, 11}. {5, 5} lands exactly on the hour and must not borrow one.
    const struct {
        std::array<int, 2> clock;
        std::array<int, 2> shown;
    } cases[] = {{{2, 3}, {1, 10}}, {{0, 4}, {11, 11}}, {{5, 5}, {5, 0}}, {{7, 11}, {7, 6}}};
    for (const auto& [clock, shown] : cases)
        EXPECT_EQ(M3303PRPuppetLock::TimeBefore(clock), shown) << clock[0] << ":" << clock[1];
}

class PharmacyTest : public RoomTest {
protected:
    // Set in the constructor, so the chapter is in place before a test body reaches PlayIn.
    PharmacyTest() { chapter = kChapter; }
};

// The figure's points are drawn by whatever asks first, the figure or the slide that names them, and kept.
TEST_F(PharmacyTest, TheFigureKeepsTheFivePointsThatWereDrawnBeforeIt)
{
    // Eight entries with five ones, a set of points that fits the figure. It is saved before the
    // room opens, because with nothing kept the figure would draw points of its own.
    beforeRoom = [] { GameDataMgr::SaveIntArray(M3303PRPuppetLock::kAnswer, {0, 1, 1, 0, 1, 0, 1, 1}); };
    PlayIn(kPharmacy, [](Player& player) {
        const auto figure = OpenLock(player, "M3303PRPuppetLock");
        EXPECT_EQ(figure->m_Key, (LockBase::Key{0, 1, 1, 0, 1, 0, 1, 1}));
        const auto clock = FindLock("M3303PClockLock");
        // The figure's clock depends on the answer of the other lock, so the expected time is
        // worked out from that lock's key and not written down here.
        const std::array<int, 2> shown = M3303PRPuppetLock::TimeBefore(clock->m_Key);
        const float turned = figure->GetNode().Find("Clock/Face/Hour")->LocalAngles().z;
        // Clockwise turns are negative, so the hand's angle and 30 degrees for each hour must
        // cancel to a whole turn. For hour 1, both -30 and 330 pass: they give 720 and 1080.
        // Adding 720 keeps the sum positive, since fmod keeps the sign of its first argument. The
        // hand points at the full hour even at 1:50, with no share for the minutes.
        EXPECT_NEAR(std::fmod(turned + 30.0f * shown[0] + 720, 360.0f), 0, 0.01);
    });
    beforeRoom = [] { GameDataMgr::SaveIntArray(M3303PRPuppetLock::kAnswer, {1, 1}); };
    PlayIn(kPharmacy, [](Player& player) {
        // A kept answer that does not fit the figure is drawn again.
        const auto figure = OpenLock(player, "M3303PRPuppetLock");
        EXPECT_EQ(std::ranges::count(figure->m_Key, 1), M3303PRPuppetLock::kNeedles);
        EXPECT_EQ(figure->m_Key.size(), 8u);
        // The new points must also replace the misfit in the save, or whatever reads them there
        // would name other points than the figure accepts.
        EXPECT_EQ(GameDataMgr::GetIntArray(M3303PRPuppetLock::kAnswer), figure->m_Key);
    });
}

TEST_F(PharmacyTest, WithoutTheNeedlesATapTakesANeedleOutButSetsNone)
{
    beforeRoom = [] { GameDataMgr::_ChapterData->AddGoodsItem("M3_Item13"); };
    PlayIn(kPharmacy, [](Player& player) {
        const auto figure = OpenLock(player, "M3303PRPuppetLock").As<M3303PRPuppetLock>();
        // The needles are in the bag but not selected, and that alone must not set one.
        player.Tap(figure->m_Triggers.at(0));
        player.Wait(1s);
        EXPECT_FALSE(figure->HoldsNeedle(0));
        Walker(player).Select("M3_Item13");
        player.Tap(figure->m_Triggers.at(0));
        player.Wait(1s);
        EXPECT_TRUE(figure->HoldsNeedle(0));
        Walker(player).Select("M3_Item13");
        player.Tap(figure->m_Triggers.at(0));
        player.Wait(1s);
        EXPECT_FALSE(figure->HoldsNeedle(0));

        // Five needles where the prescription has none say that it is wanted.
        std::vector<int> wrong;
        // Picks each point that the key leaves at 0 and no more than two that it wants. For 0, 1,
        // 1, 0, 1, 0, 1, 1 that gives 0, 1, 2, 3 and 5: as many needles as the answer has, three
        // of them misplaced.
        for (int point = 0; point < std::ssize(figure->m_Key); ++point) {
            const auto ones = std::ranges::count_if(wrong, [&](int p) { return figure->m_Key[p] == 1; });
            if (figure->m_Key[point] == 0 || ones < 2)
                wrong.push_back(point);
        }
        // The points are all different, which matters because a second tap on a point would take
        // its needle out again.
        for (const int point : wrong) {
            Walker(player).Select("M3_Item13");
            player.Tap(figure->m_Triggers.at(point));
            player.Wait(0.6s);
        }
        EXPECT_THAT(Player::Texts(), testing::Contains(HasSubstr("There must be a prescription")));
        EXPECT_FALSE(figure->IsSolved());
    });
}

TEST_F(PharmacyTest, AWrongOrderTurnsTheTeaWhiteOnlyAtTheLastPourAndStartsAgain)
{
    beforeRoom = [] { GameDataMgr::SaveDo("M3303BDoseLock"); };
    PlayIn(kBedroom, [](Player& player) {
        const auto pot = OpenLock(player, "M3303BBeakerLock").As<M3303BBeakerLock>();
        // Swapping the first two entries makes the very first pour wrong while the third stays
        // right. The text at the end therefore comes from judging the whole order and not the last
        // bottle.
        LockBase::Key wrong = pot->m_Key;
        std::swap(wrong[0], wrong[1]);
        for (int pour = 0; pour < 3; ++pour) {
            // A quick second tap counts once.
            player.Tap(pot->m_Triggers.at(wrong[pour]));
            player.Tap(pot->m_Triggers.at(wrong[pour]));
            // Only the first two pours are checked here. After the third the count never rests at
            // 3 for a test to see, as a wrong order sends it back to 0.
            if (pour < 2) {
                Walker(player).WaitUntil([&] { return !pot->IsPouring(); }, "the pour");
                EXPECT_EQ(pot->Poured(), pour + 1);
                EXPECT_THAT(Player::Texts(), testing::Not(testing::Contains(HasSubstr("white and cloudy"))));
            }
        }
        player.WaitUntil([&] { return !pot->IsPouring(); }, "the last pour");
        player.Wait(0.5s);
        EXPECT_THAT(Player::Texts(), testing::Contains(HasSubstr("white and cloudy")));
        EXPECT_EQ(pot->Poured(), 0);
        EXPECT_FALSE(pot->IsSolved());
    });
}

TEST_F(PharmacyTest, TheSteelyardWeighsADoseOnlyFromAnEmptyPanWithTheHerbInHand)
{
    beforeRoom = [] {
        for (const char* herb : {"M3_Item3", "M3_Item4"})
            GameDataMgr::_ChapterData->AddGoodsItem(herb);
        for (const char* read : {"C3_270", "C3_272"})
            GameDataMgr::SaveDo(read);
    };
    PlayIn(kFlat403, [](Player& player) {
        const auto yard = OpenLock(player, "M3403RWeighLock").As<M3403RWeighLock>();
        const Ref<Node> root = &yard->GetNode();
        const auto press = [&](std::string_view path) {
            player.Tap(root->Find(path));
            player.Wait(1.5s);
        };
        // Ten and two in the pan, on the second rope at notch 2: level.
        player.Tap(yard->m_Triggers.at(3));
        player.Wait(0.5s);
        player.Tap(yard->m_Triggers.at(1));
        player.Wait(0.5s);
        press("Ropes/Take1");
        press("Slide/Higher");
        press("Slide/Higher");
        EXPECT_TRUE(yard->Board().IsLevel());
        EXPECT_EQ(yard->Board().Reading(), 12);
        // A weight in the pan cannot go in twice.
        EXPECT_FALSE(yard->m_Triggers.at(3)->IsRaycastTarget());
        EXPECT_EQ(yard->InPan(), 2);

        // With the pan full, Weigh only empties it.
        Walker(player).Select("M3_Item3");
        // Rope and slide stay as they are from here on. The reading of 12 set above is the one at
        // which both herbs are tried below.
        press("Weigh");
        EXPECT_EQ(yard->InPan(), 0);
        EXPECT_FALSE(yard->IsWeighedOut(0));

        // The wrong herb at the jujube's reading is not the weight on the prescription.
        Walker(player).Select("M3_Item4");
        press("Weigh");
        EXPECT_FALSE(yard->IsWeighedOut(0));
        EXPECT_TRUE(Walker::IsAwaitingAnswer());
        // The refusal is still waiting for an answer and has to be cleared before the next herb
        // can be selected.
        Walker(player).Settle();
        Walker(player).Select("M3_Item3");
        player.Tap(root->Find("Weigh"));
        // Weighing out takes time, so the wait is for the dose and for the lock to fall idle. Only
        // then has the herb left the bag and the dose arrived. One dose of the three does not
        // solve the lock.
        Walker(player).WaitUntil([&] { return yard->IsWeighedOut(0) && !yard->IsBusy(); }, "the jujube seeds");
        EXPECT_EQ(CountInBag("M3_Item26"), 1);
        EXPECT_EQ(CountInBag("M3_Item3"), 0);
        EXPECT_FALSE(yard->IsSolved());
    });
}

// A skip weighs out every dose, and takes the herbs that they are weighed from, as weighing by hand does.
TEST_F(PharmacyTest, ASkippedSteelyardLeavesTheDosesAndNoHerbs)
{
    beforeRoom = [] {
        for (const char* herb : {"M3_Item3", "M3_Item4", "M3_Item5"})
            GameDataMgr::_ChapterData->AddGoodsItem(herb);
        for (const char* done : {"C3_270", "C3_272", "M3303PRMedicalLock"})
            GameDataMgr::SaveDo(done);
    };
    PlayIn(kFlat403, [](Player& player) {
        const auto yard = OpenLock(player, "M3403RWeighLock");
        PressSkip(player);
        Walker(player).WaitUntil([&] { return yard->IsComplete(); }, "the doses");
        Walker(player).Settle();
        // The counts are exact: a dose handed out twice would fail here just as a missing one
        // would.
        for (const char* dose : {"M3_Item26", "M3_Item27", "M3_Item28"})
            EXPECT_EQ(CountInBag(dose), 1) << dose;
        for (const char* herb : {"M3_Item3", "M3_Item4", "M3_Item5"})
            EXPECT_EQ(CountInBag(herb), 0) << herb;
    });
}

TEST_F(PharmacyTest, TheScissorsThatLeaveTheLineStartAgainAndThoseThatKeepToItCutHerOut)
{
    PlayIn(kHall, [](Player& player) {
        const auto cut = OpenLock(player, "M3VRCuttingLock").As<M3VRCuttingLock>();
        // Read before the first cut, so that the place after the slip can be compared with it
        // exactly.
        const Vec2 start = cut->Scissors()->AnchoredPosition();
        player.Tap(cut->GetNode().Find("Start"));
        player.Wait(0.5s);
        EXPECT_TRUE(cut->IsCutting());
        // Down, into the margin below the line.
        player.Tap(cut->m_Triggers.at(static_cast<int>(ScissorDirection::ScissorDirectionDown)));
        player.WaitUntil([&] { return !cut->IsCutting(); }, "the slip", 20s);
        // Cutting stops before the photograph is back in place, so there are two waits. Position
        // and key are only worth comparing after the second.
        Walker(player).WaitUntil([&] { return !cut->IsStarting(); }, "the photograph put back");
        EXPECT_EQ(cut->Scissors()->AnchoredPosition(), start);
        EXPECT_EQ(cut->m_MyKey, cut->m_InitKey);

        // Solved in the same opening, which shows that a slip leaves the lock playable.
        Solvers::Solve(player, cut);
        Walker(player).WaitUntil([&] { return cut->IsComplete(); }, "the portrait");
        EXPECT_EQ(CountInBag("M3_Item34"), 1);
    });
}

TEST_F(PharmacyTest, EveryThirdSheetOfTheRegisterSaysWhoseNamesTheyAre)
{
    PlayIn(kHall, [](Player& player) {
        player.Tap("Register");
        Walker(player).WaitUntil([] { return PopMgr::IsHavePop(); }, "the register");
        // The register opens as a pop, so its lock can be looked for only once PopMgr reports one.
        const auto desk = FindIn<M3VRRegisterDeskLock>(player, "RegisterPop");
        for (int sheet = 1; sheet <= 3; ++sheet) {
            player.Tap("RegisterPop/Turn");
            player.Wait(1.2s);
            EXPECT_EQ(desk->Sheets(), sheet);
            // The question must come with the third sheet and with neither of the first two.
            // Settle then clears it; otherwise it would still be open at the next step.
            EXPECT_EQ(Walker::IsAwaitingAnswer(), sheet == 3) << "sheet " << sheet;
            Walker(player).Settle();
        }
    });
}

// The shadow play through all four scenes, and what is owed when a game ends in the middle of its ending.
TEST_F(PharmacyTest, TheShadowPlayRunsToTheWakeAndAnEndingCutOffIsPlayedOnTheNextOpening)
{
    beforeRoom = [] { GameDataMgr::SaveDo("UseM3_Item12"); };
    PlayIn(kHall, [](Player& player) {
        const auto screen = OpenLock(player, "M3VRGetAttentionLock").As<M3VRGetAttentionLock>();
        Walker(player).WaitUntil([&] { return !screen->IsBusy(); }, "the first row");
        EXPECT_EQ(screen->Round().shown.size(), 3u);
        // A press while the puppets show the row is not taken.
        Solvers::Solve(player, screen);
        Walker(player).WaitUntil([&] { return screen->IsComplete(); }, "the wake");
        EXPECT_EQ(screen->Level(), M3VRGetAttentionLock::kLevels);
        EXPECT_EQ(CountInBag("M3_Item31"), 1);
    });

    beforeRoom = [] {
        GameDataMgr::SaveDo("UseM3_Item12");
        // Saves the state of a game that stopped after the last scene but before its reward: all
        // levels done, no M3_Item31 in the bag. Nothing is solved below, so the item can come only
        // from the ending that plays on opening. The key is the lock's name followed by
        // m_KeyLevel.
        GameDataMgr::SaveInt("M3VRGetAttentionLockm_KeyLevel", M3VRGetAttentionLock::kLevels);
    };
    PlayIn(kHall, [](Player& player) {
        const auto screen = OpenLock(player, "M3VRGetAttentionLock").As<M3VRGetAttentionLock>();
        Walker(player).WaitUntil([&] { return screen->IsComplete(); }, "the owed ending");
        EXPECT_EQ(CountInBag("M3_Item31"), 1);
    });
}

TEST_F(PharmacyTest, ASkipPlaysOneSceneOfTheShadowPlayAndTheLastSkipTheWake)
{
    beforeRoom = [] {
        GameDataMgr::SaveDo("UseM3_Item12");
        // Levels count the scenes already played. With 2 saved, the first skip plays the third
        // scene and leaves level 3 without completing the lock; the second plays the fourth and
        // the wake.
        GameDataMgr::SaveInt("M3VRGetAttentionLockm_KeyLevel", 2);
    };
    PlayIn(kHall, [](Player& player) {
        const auto screen = OpenLock(player, "M3VRGetAttentionLock").As<M3VRGetAttentionLock>();
        Walker(player).WaitUntil([&] { return !screen->IsBusy() && Walker::IsCalm(); }, "the row");
        PressSkip(player);
        // The level alone is not enough: the next skip is pressed only when the lock is idle and
        // the room is calm.
        Walker(player).WaitUntil([&] { return screen->Level() == 3 && !screen->IsBusy() && Walker::IsCalm(); },
                                 "the third scene");
        EXPECT_FALSE(screen->IsComplete());
        PressSkip(player);
        Walker(player).WaitUntil([&] { return screen->IsComplete(); }, "the wake");
        EXPECT_EQ(CountInBag("M3_Item31"), 1);
    });
}

// With LATCHKEY_SHOTS set, each close-up and its how-to-play are pictured in English and in Chinese.
TEST_F(PharmacyTest, EachLockOpensFromItsSpotAndTellsHowToPlayIt)
{
    // Each room lists pairs of the spot that is tapped and the lock that must open from it.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> rooms = {
        {kPharmacy, {{"Clock", "M3303PClockLock"}, {"Figure", "M3303PRPuppetLock"}}},
        {kFlat403, {{"Steelyard", "M3403RWeighLock"}}},
        {kHall, {{"Photo", "M3VRCuttingLock"}, {"IronDoor", "M3VRWarehouseDoorLock"}}},
    };
    beforeRoom = [] {
        for (const char* read : {"C3_240", "C3_242", "C3_245", "C3_260", "C3_262", "C3_270", "C3_272"})
            GameDataMgr::SaveDo(read);
    };
    for (const auto& [language, code] : {std::pair{"en", 2}, std::pair{"zh", 1}}) {
        // Set before PlayIn, so the room starts in this language. The three rooms are played once
        // for each language, six times in all, with the same beforeRoom.
        options.language = code;
        for (const auto& [room, spots] : rooms)
            PlayIn(room, [&](Player& player) { PictureEachLock(player, spots, language); });
    }
}

} // namespace
} // namespace lk
