// The two passages and flat 401.

#include "bot/solvers/BoardSolvers.h"
#include "bot/walk/Walker.h"
#include "chapters/early/flat401/M1401BTumblerToyLock.h"
#include "chapters/early/flat401/M1401LRDoorItem.h"
#include "chapters/early/flat401/M1401LRDoorKlotskiLock.h"
#include "chapters/early/flat401/M1HTrousersItem.h"
#include "chapters/early/flat401/M1HTrousersLabyrinth.h"
#include "chapters/early/flat404/M1_404Bedroom.h"
#include "data/records/GameDataMgr.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Image.h"
#include "scene/pops/PopMgr.h"
#include "shell/LanguageMgr.h"
#include "support/LockTest.h"

#include <bitset>

namespace lk {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Tumblers = M1401BTumblerToyLock;

const std::string kLanding = "M1Passage4_1";
const std::string kPassageEnd = "M1Passage4_2";
const std::string kLivingRoom = "M1_401LivingRoom";
const std::string kBedroom = "M1_401Bedroom";

// The lock cases below that share this move start from a lock with at least one trigger, since
// at() throws on an empty list.
void TapFirstTrigger(Player& player, const LockBase& lock)
{
    player.Tap(lock.m_Triggers.at(0));
}

// With M1_Item5 placed, Block1 has a free cell to its right, so a drag of 30 units moves it by one
// cell. Without that block nothing moves, and this would not count as a move at all.
void PushTheSquare(Player& player, const LockBase&)
{
    DragBy(player, player.Find("Block1"), {30, 0});
}

// Pocket is tapped only while it can be reached, so the same move also works when the maze is
// already showing. The wait lets the maze come up before Piece is looked for.
void NudgeThePiece(Player& player, const LockBase&)
{
    if (Player::FindReachable("Pocket"))
        player.Tap("Pocket");
    player.Wait(2s);
    DragBy(player, player.Find("Piece"), {0, -80});
}

// The flags and items put a room into the state in which its lock can be worked. The door blocks,
// for instance, do not move until UseM1_Item5 is set. Designated initializers have to keep the
// order in which LockCase declares its fields.
const LockCase kLocks[] = {
    {.room = kLanding,
     .lock = "M1P41DoorLock",
     .wrongMove = TapFirstTrigger,
     .items = {"M1_Item24"},
     .flags = {"M1PhoneBuzzes", "GetM1_Item24", "M1ScratchCard"},
     .chapter = 1},
    {.room = kLivingRoom,
     .lock = "M1HTrousersLabyrinth",
     .wrongMove = NudgeThePiece,
     .resetRestoresLook = false,
     .chapter = 1},
    {.room = kLivingRoom,
     .lock = "M1401LRDoorKlotskiLock",
     .wrongMove = PushTheSquare,
     .flags = {"UseM1_Item5"},
     .chapter = 1},
    {.room = kBedroom,
     .lock = "M1401BTumblerToyLock",
     .wrongMove = TapFirstTrigger,
     .items = {"M1_Item28"},
     .flags = {"M1SteamersLock"},
     .chapter = 1},
    {.room = kPassageEnd, .lock = "M1Door404Lock", .flags = {"LookLetterPaper"}, .chapter = 1},
};
// The tests of LockTest run once for each entry of kLocks. NameOfLock supplies the suffix of the
// test's name, and GoogleTest wants those suffixes to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(FourthFloor, LockTest, testing::ValuesIn(kLocks), NameOfLock);

class FourthFloorTest : public RoomTest {
protected:
    FourthFloorTest() { chapter = 1; }

    // Nothing is saved here. The work is left in beforeRoom for the run that follows, so this has
    // to be called before PlayIn or Play, and a second call replaces the first instead of adding
    // to it.
    void Given(std::vector<std::string> flags, std::vector<std::string> items = {})
    {
        // Captured by copy, because both vectors are parameters and are gone by the time the hook
        // runs.
        beforeRoom = [=] {
            for (const std::string& flag : flags)
                GameDataMgr::SaveDo(flag);
            // Items go straight into the chapter's data, without the bag's own way of receiving
            // them that Give uses in the flat 404 tests.
            for (const std::string& item : items)
                GameDataMgr::_ChapterData->AddGoodsItem(item);
        };
    }
};

// The landing

TEST_F(FourthFloorTest, TheDialTakesItsTurnsAfterAnyOthersButNotAcrossAClosing)
{
    // The answer has six turns. Those made here show it to be LLRLRR: turns made before it do no
    // harm, but a closing of the lock clears what was entered.
    Given({"M1PhoneBuzzes", "GetM1_Item24", "M1ScratchCard"}, {"M1_Item24"});
    PlayIn(kLanding, [](Player& player) {
        Walker walker(player);
        const auto turn = [&](std::string_view turns) {
            for (const char way : turns)
                player.Tap(way == 'L' ? "TurnLeft" : "TurnRight");
        };
        walker.Tap("Door401");
        const auto lock = FindIn<LockBase>(player, "M1P41DoorLock");
        // These are the first five turns of the answer. If the lock kept them over the closing,
        // the R that opens the next run would complete it.
        turn("LLRLR");
        walker.ClosePop();
        // Three lefts and two rights leave one left over, which the far dial shows as 60 degrees.
        // The angle outlives the closing although the entered turns do not.
        EXPECT_NEAR(player.Find("FarDial/Dial")->Angle(), 60, 0.1);

        walker.Tap("Door401");
        // R and L are the turns made beforehand, and LLRLR is again the answer without its last
        // turn. The lock must therefore stay shut here and open on the single R below.
        turn("RLLLRLR");
        // The lock is judged after its movement has ended. Asked earlier, it might be unsolved
        // merely because the last turn was still under way.
        WaitUntilStill(player, *lock);
        EXPECT_FALSE(lock->IsSolved());
        turn("R");
        WaitUntilStill(player, *lock);
        EXPECT_TRUE(lock->IsSolved());
    });
}

TEST_F(FourthFloorTest, TheNoteSendsHerDownstairsOnlyWhenPutAwayOnTheLanding)
{
    Given({"M1PhoneBuzzes"}, {"M1_Item24"});
    PlayIn(kPassageEnd, [](Player& player) {
        Walker walker(player);
        // Opens the note from the bag, puts it away and tells whether that has saved the flag. The
        // flag stays once it is set, so the room where nothing may happen has to be tried first.
        const auto read = [&] {
            walker.TapItem("M1_Item24");
            walker.ClosePop();
            return Walker::IsDone("M1DownstairsTips");
        };
        EXPECT_FALSE(read());
        walker.Tap("Back");
        EXPECT_TRUE(read());
    });
}

// A case-sensitive search for part of a text among those now on the screen. With no texts there
// the answer is false.
bool IsSaid(const std::string& words)
{
    return std::ranges::any_of(Player::Texts(),
                               [&](const std::string& text) { return text.find(words) != std::string::npos; });
}

// What she says on putting the note away is saved with its operation, so a quit in the middle must not lose it.
TEST_F(FourthFloorTest, TheLineThatSendsHerToTheMailboxSurvivesAQuit)
{
    Given({"M1PhoneBuzzes"}, {"M1_Item24"});
    PlayIn(kLanding, [](Player& player) {
        Walker(player).TapItem("M1_Item24");
        player.Tap("ClosePop");
        // The run stops at the first words, so the line is still unfinished when the game goes
        // away.
        player.WaitUntil([] { return IsSaid("funeral"); }, "her first words");
    });
    // Nobody touches the note in this run. The words can come only from what the first run saved.
    Resume([](Player& player) {
        player.WaitUntil([] { return IsSaid("funeral"); }, "her words again");
        player.Wait(1.5s);
        Snapshot(player, "owed-mailbox-line");
        // The flag is looked at after the words have been played through, since it belongs to the
        // end of the line.
        Walker(player).Settle();
        EXPECT_TRUE(Walker::IsDone("M1DownstairsTips"));
    });
}

// The stranger's thread waits for an answer: after a quit the phone brings it back, with the answer.
TEST_F(FourthFloorTest, TheStrangersQuestionIsAskedAgainAfterAQuit)
{
    Given({"C1_230"});
    PlayIn(kLanding, [](Player& player) {
        // The result is not needed. The lookup makes sure that the answer is on offer, while the
        // flag below shows that the thread has not been finished by merely appearing.
        player.Find("Window_Phone/Answer0");
        EXPECT_FALSE(Walker::IsDone("P1_001"));
    });
    Resume([](Player& player) {
        player.Find("Window_Phone/Answer0");
        player.Wait(1s);
        Snapshot(player, "owed-strangers-thread");
        // Giving the answer is what completes the thread, and both records are expected from this
        // one tap.
        player.Tap("Window_Phone/Answer0");
        Walker(player).Settle();
        EXPECT_TRUE(Walker::IsDone("P1_001"));
        EXPECT_TRUE(Walker::IsDone("P1_001_1"));
    });
}

TEST_F(FourthFloorTest, TheLandingsNameDoesNotFollowHerIntoAPassageThatSpeaksFirst)
{
    Given({"M1PhoneBuzzes"});
    PlayIn(kLanding, [](Player& player) {
        Walker walker(player);
        // The banner has to be seen here first, or its absence in the passage would prove nothing.
        EXPECT_FALSE(Player::FindAll("RoomBanner").empty()) << "the landing names itself";
        player.Tap("Onwards");
        // The check falls while the passage's line is still open. Later the passage would show a
        // banner of its own, which could not be told from one carried over.
        player.WaitUntil([] { return !Player::FindAll("Window_Chat").empty(); }, "the passage's line");
        EXPECT_EQ(Walker::Room(), kPassageEnd);
        EXPECT_TRUE(Player::FindAll("RoomBanner").empty()) << "the passage names itself after its line";
    });
}

// Su Li says the turns as the card gave them and as her hand made them.
TEST_F(FourthFloorTest, WhatSuLiSaysOfTheDialAreTheTurnsThatOpenedIt)
{
    Given({"M1PhoneBuzzes", "GetM1_Item24", "M1ScratchCard"}, {"M1_Item24"});
    PlayIn(kLanding, [](Player& player) {
        Walker walker(player);
        walker.Tap("Door401");
        const auto lock = FindIn<LockBase>(player, "M1P41DoorLock");
        // Fixes the meaning of the numbers in the key: 0 is left, and so 1 is right. The reading
        // of her words below relies on it.
        ASSERT_EQ(lock->m_Triggers.at(0)->GetNode().Name(), "TurnLeft");
        // A copy taken before the turns are made, so the comparison at the end does not depend on
        // what the lock does once it is solved.
        const LockBase::Key turns = lock->m_Key;
        for (const int turn : turns)
            player.Tap(lock->m_Triggers.at(turn));
        const auto isHers = [](const std::string& text) { return text.ends_with("all along."); };
        player.WaitUntil([&] { return std::ranges::any_of(Player::Texts(), isHers); }, "her words at the door");
        // Kept in a variable because find_if returns an iterator into the list, which would dangle
        // if the list were a temporary. The wait above has just found such a text, so the iterator
        // can be dereferenced.
        const std::vector<std::string> texts = Player::Texts();
        const std::string said = *std::ranges::find_if(texts, isHers);

        // Lower case lets a word that begins a sentence count as well.
        std::string lower = said;
        std::ranges::transform(lower, lower.begin(), [](char c) { return std::tolower(c); });
        LockBase::Key named;
        // Looks for the two words at each position, so the turns are collected in the order in
        // which they are said: "Left, left, right" gives 0, 0, 1. Near the end compare() simply
        // sees a shorter piece, which does not match.
        for (std::size_t at = 0; at < lower.size(); ++at) {
            if (lower.compare(at, 4, "left") == 0)
                named.push_back(0);
            else if (lower.compare(at, 5, "right") == 0)
                named.push_back(1);
        }
        EXPECT_EQ(named, turns) << said;
    });
}

// The card is taken from the box downstairs, keeps in the bag the turns that open the dial, and goes with them.
TEST_F(FourthFloorTest, TheScratchedCardGoesInTheBagWithTheTurnsThatOpenTheDial)
{
    Given({"M1PhoneBuzzes", "GetM1_Item24", "M1MailboxLock", "M1ScratchCard"}, {"M1_Item24"});
    PlayIn("M1_ApartmentInterior", [](Player& player) {
        Walker walker(player);
        walker.Tap("Post");
        walker.Tap("Card/Face");
        walker.PutEverythingAway();
        EXPECT_EQ(CountInBag("M1_Item4"), 1);
        // The box must show that the card is gone: Emptied takes the place of Post, so the card
        // cannot be taken twice.
        EXPECT_TRUE(Player::FindReachable("Emptied"));
        EXPECT_FALSE(Player::FindReachable("Post"));
    });
    // The card is read after a restart, so its turns have to agree with a lock opened in a later
    // run than the one that gave the card.
    Resume([](Player& player) {
        Walker walker(player);
        EnterRoom(player, kLanding);
        walker.TapItem("M1_Item4");
        Snapshot(player, "card-in-bag");
        LockBase::Key onTheCard;
        // An arrow with a positive x scale stands for left, 0, and a mirrored one for right, 1.
        // These are the numbers that m_Key uses, so the two lists can be compared directly.
        for (int turn = 0; turn < 6; ++turn)
            onTheCard.push_back(player.Find(fmt::format("Card/Turn{}/Arrow", turn))->LocalScale().x > 0 ? 0 : 1);
        walker.PutEverythingAway();

        walker.Tap("Door401");
        const auto lock = FindIn<LockBase>(player, "M1P41DoorLock");
        EXPECT_EQ(onTheCard, lock->m_Key);
        for (const int turn : onTheCard)
            player.Tap(lock->m_Triggers.at(turn));
        // Waits for the saved record of the lock. The card leaves the bag as part of what follows,
        // hence the Settle before it is counted.
        walker.WaitUntil([] { return GameDataMgr::IsDo("M1P41DoorLock"); }, "the door");
        walker.Settle();
        EXPECT_EQ(CountInBag("M1_Item4"), 0);
    });
}

TEST_F(FourthFloorTest, TheAdGateWaitsForItsGuideAndIsPassedOnce)
{
    Given({"M1PhoneBuzzes"});
    PlayIn(kLanding, [](Player& player) {
        // The guide's flags are still missing, so there must be no gate yet. They are saved below
        // while the room is open, and the room is then entered again to take notice of them.
        EXPECT_TRUE(Player::FindAll("PassGate").empty());
        GameDataMgr::SaveDo("M2Passage4Guide");
        GameDataMgr::SaveDo("C2_001");
        EnterRoom(player, kLanding);
        player.Tap("PassGate");
        Walker(player).WaitUntil([] { return Player::FindAll("PassGate").empty(); }, "the gate to open");
        // A second entry shows that the passing was recorded and that the gate was not just hidden
        // for this visit.
        EnterRoom(player, kLanding);
        EXPECT_TRUE(Player::FindAll("PassGate").empty());
    });
}

// Flat 401

// One bit for each toy.
using Toys = std::bitset<Tumblers::m_RandomCount>;

Toys NamedIn(std::string_view sentence)
{
    // A sentence starts with its speaker's name in colour, and the search begins after that name
    // so that speakers do not count as naming themselves. A sentence without the closing tag would
    // make substr throw.
    const std::string_view said = sentence.substr(sentence.find("</color>"));
    Toys named;
    // A toy is named either by its title or by its letter directly between two tags, as ">B<" for
    // toy 1. The brackets keep an ordinary capital letter in the sentence from being taken for a
    // name.
    for (std::size_t toy = 0; toy < named.size(); ++toy)
        named[toy] = said.find(Tumblers::m_TitleName[toy]) != said.npos
                     || said.find(fmt::format(">{:c}<", static_cast<char>('A' + toy))) != said.npos;
    return named;
}

// For each sentence of a riddle, the culprits that would make it true.
std::vector<Toys> ReadRiddle(int riddle)
{
    // Filled in the order of the speakers, because a sentence about another's honesty is worked
    // out from the entries already here.
    std::vector<Toys> trueFor;
    for (int speaker = 0; speaker < Tumblers::m_RandomCount; ++speaker) {
        const std::string sentence = LanguageMgr::GetText(Tumblers::SentenceId(riddle, speaker));
        // The word lists hold the same expression in the different languages, so one hit is enough
        // whichever language is set.
        const auto says = [&](std::initializer_list<std::string_view> words) {
            return std::ranges::any_of(words, [&](auto word) { return sentence.find(word) != sentence.npos; });
        };
        const bool callsLiar = says({"lying", "说谎", "說謊", "嘘"});
        Toys culprits = says({" I ", "我", "私"}) ? Toys().set(speaker) : NamedIn(sentence);
        // Here the toys named are speakers, not culprits. They are moved out of culprits, which
        // starts again empty and gathers the culprits for which the named sentences hold. Only
        // earlier speakers have such a set, so the loop stops before the speaker itself.
        if (callsLiar || says({"truth", "真话", "真話", "本当"})) {
            const Toys others = std::exchange(culprits, {});
            for (int other = 0; other < speaker; ++other)
                culprits |= others[other] ? trueFor[other] : Toys();
        }
        // A denial or a charge of lying turns the set round. If toy 0's sentence is true for
        // culprit 0 alone and toy 1 calls toy 0 a liar, toy 1's sentence is true for all culprits
        // but 0.
        trueFor.push_back(callsLiar || says({"n't", "不是", "ではない"}) ? ~culprits : culprits);
    }
    return trueFor;
}

TEST_F(FourthFloorTest, EveryRiddleInEveryLanguageHasOneSolutionWhichIsTheLocks)
{
    PlayIn(kBedroom, [](Player&) {
        for (int language = 1; language <= LanguageMgr::kTraditionalChinese; ++language) {
            LanguageMgr::SetLanguage(language);
            for (int riddle = 0; riddle < Tumblers::m_RandomCount; ++riddle) {
                const std::vector<Toys> trueFor = ReadRiddle(riddle);
                // Holds the place of the truthful sentence, not the culprit. A culprit counts as a
                // solution when exactly one sentence is true for it.
                std::vector<long> solutions;
                for (int culprit = 0; culprit < Tumblers::m_RandomCount; ++culprit) {
                    const auto isTrue = [culprit](const Toys& culprits) { return culprits[culprit]; };
                    if (std::ranges::count_if(trueFor, isTrue) == 1)
                        solutions.push_back(std::ranges::find_if(trueFor, isTrue) - trueFor.begin());
                }
                // ElementsAre with one value checks two things: that a single culprit fits, and
                // that the speaker who is then truthful is the lock's answer. Two fitting culprits
                // would fail even if they shared that speaker.
                EXPECT_THAT(solutions, testing::ElementsAre(Tumblers::m_KeyIndex[riddle]))
                    << LanguageMgr::GetText(Tumblers::SentenceId(riddle, 0));
            }
        }
    });
}

TEST_F(FourthFloorTest, TheRabbitLanternAnswersTheRedCandle)
{
    Given({}, {"M1_Item14"});
    PlayIn(kBedroom, [](Player& player) {
        Walker walker(player);
        walker.Tap("Rabbit");
        EXPECT_THAT(Player::Texts(), Contains(HasSubstr("My rabbit lantern.")));
        player.Wait(5s);
        walker.Use("M1_Item14", "Rabbit");
        EXPECT_THAT(Player::Texts(), Contains(HasSubstr("It was the third that never was.")));
    });
}

// A doll is labelled as its sentence names it, in each language: 甲 in Chinese, A in English and Japanese.
TEST_F(FourthFloorTest, TheDollsWearTheNamesThatTheirSentencesUse)
{
    PlayIn(kBedroom, [](Player&) {
        for (int language = 1; language <= LanguageMgr::kTraditionalChinese; ++language) {
            LanguageMgr::SetLanguage(language);
            for (int riddle = 0; riddle < Tumblers::m_RandomCount; ++riddle) {
                for (int speaker = 0; speaker < Tumblers::m_RandomCount; ++speaker) {
                    const std::string sentence = LanguageMgr::GetText(Tumblers::SentenceId(riddle, speaker));
                    // The name lies between the first '>' and the closing tag. In
                    // "<color=#FF0000>A</color>" it starts at 15 and the tag at 16, which leaves
                    // the one letter A.
                    const std::size_t name = sentence.find('>') + 1;
                    EXPECT_EQ(sentence.substr(name, sentence.find("</color>") - name), Tumblers::NameText(speaker))
                        << sentence;
                }
            }
        }
        // The letter A is the English label, so the language is set back from the last one of the
        // loop before it is checked.
        LanguageMgr::SetLanguage(LanguageMgr::kEnglish);
        EXPECT_EQ(Tumblers::NameText(0), "A");
    });
}

TEST_F(FourthFloorTest, OnlyAStrikeAtALiarChangesTheRiddleAndTheChangeIsKept)
{
    Given({}, {"M1_Item28"});
    PlayIn(kBedroom, [](Player& player) {
        Walker walker(player);
        walker.Tap("Tumblers");
        auto lock = FindIn<Tumblers>(player, "M1401BTumblerToyLock");
        // One sentence is true, so the place after the truthful one holds a liar. The remainder
        // brings the last place round to 0.
        const std::string liar = fmt::format("Strike{}", (lock->TruthfulPlace() + 1) % Tumblers::m_RandomCount);
        const LockBase::Key first = lock->m_Key;

        // The key holds the number of the toy at each place. For a key of 2, 0, 1 toy 0 stands at
        // place 1, so Toy1 is tapped and the label A has to appear.
        walker.Tap(fmt::format("Toy{}/Tag", std::ranges::find(first, 0) - first.begin()));
        EXPECT_THAT(Player::Texts(), Contains("A"));
        EXPECT_THAT(Player::Texts(), Contains(HasSubstr("<color=#FF0000>")));
        Snapshot(player, "tumblers_bubble");
        // A bare tap must leave the key alone. This also keeps the liar worked out above valid for
        // the strike with the item.
        walker.Tap(liar);
        EXPECT_EQ(lock->m_Key, first);

        walker.Use("M1_Item28", liar);
        EXPECT_NE(lock->m_Key, first);
        // The look is recorded from a lock that has been put away and opened again, so that both
        // looks compared are those of a freshly opened one.
        walker.PutEverythingAway();
        walker.Tap("Tumblers");
        const auto look = LookOf(lock);

        EnterRoom(player, kBedroom);
        walker.Tap("Tumblers");
        // Looked up again, because the earlier reference belongs to the room as it was before it
        // was entered anew.
        lock = FindIn<Tumblers>(player, "M1401BTumblerToyLock");
        EXPECT_THAT(LookOf(lock), testing::ContainerEq(look));
        walker.Solve("M1401BTumblerToyLock");
        // A single element means that M1_Item28 has left the bag as well as that M1_Item9 has come
        // into it.
        EXPECT_THAT(GameDataMgr::_ChapterData->GetGoodsItems(), testing::ElementsAre("M1_Item9"));
    });
}

// Strikes a toy that lies, with the drumstick, and gives the lock.
Ref<Tumblers> StrikeALiar(Player& player)
{
    // Returns while the lock is still moving, so that callers can interrupt it. The strike is made
    // with plain player calls, and the places of the toys serve as indexes into m_Triggers.
    Walker(player).Tap("Tumblers");
    const auto lock = FindIn<Tumblers>(player, "M1401BTumblerToyLock");
    SelectItem(player, "M1_Item28");
    player.Tap(lock->m_Triggers.at((lock->TruthfulPlace() + 1) % Tumblers::m_RandomCount));
    return lock;
}

TEST_F(FourthFloorTest, ASkipDuringAFallGivesTheTouchesBack)
{
    Given({}, {"M1_Item28"});
    PlayIn(kBedroom, [](Player& player) {
        const auto lock = StrikeALiar(player);
        // Without this, a skip that came after the movement had ended would let the test pass
        // without trying anything.
        ASSERT_TRUE(lock->IsMoving());
        lock->Skip();
        Walker(player).PutEverythingAway();
        EXPECT_TRUE(Player::FindReachable("Window_Main/Hint"));
    });
}

TEST_F(FourthFloorTest, ASkipWhileTheTumblersChangePlacesLeavesEachOnItsOwn)
{
    Given({}, {"M1_Item28"});
    PlayIn(kBedroom, [](Player& player) {
        const auto lock = StrikeALiar(player);
        // Long enough for the fall to be over and the exchange of places to be running. If the
        // timing of the animation changes, this wait has to follow it, and the assertion below
        // will tell.
        player.Wait(1600ms);
        ASSERT_TRUE(lock->IsMoving());
        lock->Skip();
        // Gives a movement that outlived the skip time to carry a toy off its place before the
        // positions are compared.
        player.Wait(150ms);
        for (int place = 0; place < Tumblers::m_RandomCount; ++place) {
            const Vec2 toy(player.Find(fmt::format("Toy{}", place))->WorldPosition());
            EXPECT_LT(glm::distance(toy, Vec2(lock->m_Triggers.at(place)->GetNode().WorldPosition())), 0.001f) << place;
        }
    });
}

TEST_F(FourthFloorTest, DoorBlocksWaitForTheRedOneAndKeepToTheirWays)
{
    Given({}, {"M1_Item5"});
    PlayIn(kLivingRoom, [](Player& player) {
        Walker walker(player);
        walker.Tap("BedroomDoor");
        const auto lock = FindIn<M1401LRDoorKlotskiLock>(player, "M1401LRDoorKlotskiLock");
        // Returns how far the block has moved in cells, so an empty Cell means that it stayed
        // where it was. Each push starts from the board that the one before it left, so the order
        // of the calls below matters.
        const auto push = [&](int block, Vec2 distance) {
            const Cell before = lock->Board().CellOf(block);
            DragBy(player, lock->m_AllItems.at(block), distance);
            WaitUntilStill(player, *lock);
            return lock->Board().CellOf(block) - before;
        };
        // The same drag moves this block further down, once M1_Item5 is in the gap. It is the
        // missing block that holds it here, and the text tells the player so.
        EXPECT_EQ(push(1, {30, 0}), Cell());
        EXPECT_THAT(Player::Texts(), Contains(LanguageMgr::GetText("T1_4_14")));

        walker.Use("M1_Item5", "Gap");
        EXPECT_EQ(push(7, {30, 0}), Cell()) << "into the square";
        EXPECT_EQ(push(6, {30, 0}), Cell()) << "out of the tray";
        EXPECT_EQ(push(1, {30, 0}), Grid::kRight);
        EXPECT_EQ(push(8, {30, 0}), Cell()) << "across its length";
        EXPECT_EQ(push(8, {0, -30}), Grid::kDown);
        // A drag of 200 is much longer than the 30 that suffices for a cell, yet the block may
        // advance by only one.
        EXPECT_EQ(push(0, {200, 0}), Grid::kRight) << "during a slide";
    });
}

// A finger that takes its time moves only a little between two frames.
TEST_F(FourthFloorTest, ASlowDragOfOneCellPushesADoorBlockOneCell)
{
    Given({"UseM1_Item5"}, {});
    PlayIn(kLivingRoom, [](Player& player) {
        Walker(player).Tap("BedroomDoor");
        const auto lock = FindIn<M1401LRDoorKlotskiLock>(player, "M1401LRDoorKlotskiLock");
        const Cell before = lock->Board().CellOf(1);
        const Vec2 grip = player.SpotOn(lock->m_AllItems.at(1));
        // The drag sets off upwards, where the square is blocked, and then goes right 4 units a frame.
        player.Press(grip);
        player.MoveTo(grip + Vec2(0, 12));
        // The steps end 100 units to the right of the grip. The height stays at 12, so after the
        // first move the finger travels sideways only.
        for (int step = 1; step <= 25; ++step)
            player.MoveTo(grip + Vec2(4.0f * static_cast<float>(step), 12));
        player.Release();
        WaitUntilStill(player, *lock);
        EXPECT_EQ(lock->Board().CellOf(1) - before, Grid::kRight);
    });
}

TEST_F(FourthFloorTest, NoDragIsFastEnoughToCrossASeam)
{
    PlayIn(kLivingRoom, [](Player& player) {
        Walker walker(player);
        walker.Tap("Washing");
        const auto lock = FindIn<M1HTrousersLabyrinth>(player, "M1HTrousersLabyrinth");

        // Closing it half way must not leave the maze to appear by itself.
        player.Tap("Pocket");
        walker.ClosePop();
        walker.Tap("Washing");
        // As long as the wait after the next tap on Pocket, by which time the maze is in use. A
        // maze still on its way from the interrupted opening would have shown itself by now.
        player.Wait(2s);
        EXPECT_FALSE(lock->m_Lock->GetNode().IsActive());

        player.Tap("Pocket");
        player.Wait(2s);
        const Ref<Node> piece = player.Find("Piece");
        const Vec2 start = piece->AnchoredPosition();
        const Vec2 grip = player.SpotOn(piece);
        player.Press(grip);
        // One jump to the exit with no positions in between, which is the fastest drag there can
        // be. The button is already down on the piece.
        Input::PushPointerMove(PointerTargets::ScreenBounds(player.Find("WayOut")).Centre());
        player.Wait(1s);
        player.Release();
        EXPECT_FALSE(lock->IsSolved());
        // The piece must have moved, or the unsolved lock above would show only that the drag had
        // missed it.
        EXPECT_NE(piece->AnchoredPosition(), start);

        PressReset(player);
        player.Wait(1s);
        EXPECT_EQ(piece->AnchoredPosition(), start);
    });
}

TEST_F(FourthFloorTest, TheMazeCanBePlayedInAZoomedPop)
{
    PlayIn(kLivingRoom, [](Player& player) {
        Walker walker(player);
        walker.Tap("Washing");
        const auto lock = FindIn<M1HTrousersLabyrinth>(player, "M1HTrousersLabyrinth");
        // The test fits the zoom itself, before the button's handler is called, because the
        // handler works from these settings.
        lock->m_PopTouchScale = {.m_ScalePosition = Vec2(0), .m_ScaleButton = lock->m_TouchButton};
        lock->Btn_TouchScale();
        walker.ClosePop();
        EXPECT_FALSE(lock->m_Lock->GetNode().IsActive());

        // Zooming in again after the closing has to bring back a maze that can be played through
        // to its reward.
        lock->Btn_TouchScale();
        walker.Solve("M1HTrousersLabyrinth");
        EXPECT_EQ(CountInBag("M1_Item5"), 1);
    });
}

// The end of the passage

TEST_F(FourthFloorTest, TheCameraShowsWritingOnlyOnTheUnfoldedLetter)
{
    Given({}, {"M1_Item18"});
    PlayIn(kPassageEnd, [](Player& player) {
        Walker walker(player);
        // Looks through the camera over whatever is open and closes two pops: the view, with which
        // the writing must vanish, and then the camera. The pop beneath stays open, so the letter
        // can still be tapped afterwards.
        const auto seesWriting = [&] {
            walker.TapItem("M1_Item18");
            walker.Tap("LookThrough");
            const bool seen = !Player::FindAll("Writing").empty();
            walker.ClosePop();
            EXPECT_TRUE(Player::FindAll("Writing").empty());
            walker.ClosePop();
            return seen;
        };
        walker.Tap("Letter");
        EXPECT_FALSE(seesWriting());
        walker.Tap("Folded");
        walker.ClosePop();
        // The letter has been unfolded but is no longer open, so there is nothing for the camera
        // to show.
        EXPECT_FALSE(seesWriting());
        EXPECT_FALSE(Walker::IsDone("LookLetterPaper"));

        // The letter opens unfolded this time, with no new tap on Folded. Seeing the writing saves
        // LookLetterPaper, the flag from which the M1Door404Lock case starts.
        walker.Tap("Letter");
        EXPECT_TRUE(seesWriting());
        EXPECT_TRUE(Walker::IsDone("LookLetterPaper"));
    });
}

TEST_F(FourthFloorTest, TheHandleClosesTheDoorAlsoOnceItsLineHasBeenRead)
{
    Given({"UseM1_Item10"});
    PlayIn(kPassageEnd, [](Player& player) {
        Walker walker(player);
        // The first round reads the line and the second finds it already read. The handle has to
        // close the door in both.
        for (int time = 0; time < 2; ++time) {
            walker.Tap("Door404");
            walker.Tap("Handle");
            EXPECT_FALSE(PopMgr::IsHavePop());
        }
    });
}

TEST_F(FourthFloorTest, TheLatchkeyThrowsHerBackEachTimeAndGivesTheInterfaceBack)
{
    Given({"C1_230", "TouchM1_Item20", "GuideOK"});
    // Play is used instead of PlayIn because the passage does not keep her: with these flags she
    // is sent on to the bedroom.
    Play([&](Player& player) {
        Walker walker(player);
        StartChapter(player, kPassageEnd);
        for (int time = 0; time < 2; ++time) {
            walker.WaitUntil([] { return Walker::Room() == "M1_404Bedroom"; }, "the bedroom");
            walker.WaitUntil(Walker::IsCalm, "the interface");
            EXPECT_TRUE(PanelMgr::openedPanelBase.As<M1_404Bedroom>()->m_MirrorPop->GetNode().IsActive());
            walker.PutEverythingAway();
            PanelMgr::OpenPanel(kPassageEnd);
            // The next round begins by waiting for the bedroom. Without this wait it could be
            // satisfied by the room that is just being left.
            walker.WaitUntil([] { return Walker::Room() == kPassageEnd; }, "the passage");
        }
    });
}

TEST_F(FourthFloorTest, TheMeetingSurvivesAQuitAndOpensTheWayDown)
{
    Given({"M1PhoneBuzzes", "C1_230", "TouchM1_Item20", "UseM1_Item58"});
    Play([&](Player& player) {
        StartChapter(player, kPassageEnd);
        // The run ends as soon as her first words are recorded, with the rest of the meeting still
        // to be played.
        Walker(player).WaitUntil([] { return Walker::IsDone("C1_234"); }, "her first words");
    });
    Play([&](Player& player) {
        Walker walker(player);
        StartChapter(player, "");
        walker.WaitUntil([] { return Walker::Room() == kLanding; }, "the landing");
        walker.Settle();
        // Checked after Settle, when the rest of the meeting has been played on the landing.
        EXPECT_TRUE(Player::FindAll("Downstairs").empty());

        // The way down is looked for after a walk to the passage and back, so it has to hold for a
        // landing that is entered afresh.
        walker.Tap("Onwards");
        EXPECT_EQ(Walker::Room(), kPassageEnd);
        walker.Tap("Back");
        EXPECT_TRUE(Player::FindReachable("WayDown"));
    });
}

} // namespace
} // namespace lk
