// The families that are opened by a key: their rows of the common test, and the rules that are theirs alone.

#include "bot/solvers/Solvers.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/locks/typing/LockInputBase.h"
#include "story/bag/Bag.h"
#include "support/LockTest.h"

namespace lk {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::Truly;

const std::string kRoom = "M9KeyLocks";
const std::vector<std::string> kOfferings{"M9_Item1", "M9_Item2", "M9_Item3"};

void TapAll(Player& player, std::initializer_list<std::string_view> paths)
{
    for (const std::string_view path : paths)
        player.Tap(path);
}

void TapTriggers(Player& player, const LockBase& lock, const LockBase::Key& triggers)
{
    for (const int trigger : triggers)
        player.Tap(lock.m_Triggers.at(trigger));
}

// All of the answer but its last key.
void MissLastKey(Player& player, const LockBase& lock)
{
    // The last key becomes 1 if it was 0 and 0 otherwise, so it differs from the answer whatever
    // was drawn. The answer must not be empty.
    LockBase::Key entry = lock.m_Key;
    entry.back() = entry.back() == 0 ? 1 : 0;
    TapTriggers(player, lock, entry);
}

// The seals are judged only on Enter, so the wrong entry has to be confirmed before the lock
// refuses it.
void MissLastSeal(Player& player, const LockBase& lock)
{
    MissLastKey(player, lock);
    player.Tap("Enter");
}

// The keypads open with 0417, so only the last digit is wrong.
void MissLastDigit(Player& player, const LockBase& lock)
{
    TapTriggers(player, lock, {0, 4, 1, 8});
}

// Types HOLE, which differs from the answer HOME in its third letter.
void Misspell(Player& player, const LockBase&)
{
    TapAll(player, {"Key3", "Key8", "Key5", "Key2"});
}

// The item must be chosen on the bar first, because the tap on the niche lays down whatever is
// selected.
void Offer(Player& player, const std::string& item, std::string_view niche)
{
    SelectItem(player, item);
    player.Tap(fmt::format("{}/Offering", niche));
}

// Items 1 and 2 change places and item 3 lies right. All three niches are filled, so the lock has
// a full board to refuse.
void SwapTwoOfferings(Player& player, const LockBase&)
{
    Offer(player, "M9_Item2", "Niche0");
    Offer(player, "M9_Item1", "Niche1");
    Offer(player, "M9_Item3", "Niche2");
}

// The Shrine row needs its three items in the bag for its wrong move. The table copies kOfferings
// at start-up, so that list must stay defined above it.
const LockCase kLocks[] = {
    {kRoom, "PictureWheels"},
    {kRoom, "Landscape"},
    {kRoom, "NumberWheels"},
    {kRoom, "LetterWheels"},
    {kRoom, "Keypad", MissLastDigit},
    {kRoom, "Seals", MissLastSeal},
    {kRoom, "Typewriter", MissLastKey},
    {kRoom, "Couplet", MissLastKey},
    {kRoom, "LetterRing", Misspell},
    {kRoom, "Lanterns"},
    {kRoom, "DollsHouse"},
    {kRoom, "Lotus"},
    {kRoom, "Colours"},
    {kRoom, "Chimes", MissLastKey},
    {kRoom, "Trigrams", MissLastKey},
    {.room = kRoom, .lock = "Shrine", .wrongMove = SwapTwoOfferings, .items = kOfferings, .resets = false},
};
INSTANTIATE_TEST_SUITE_P(KeyLocks, LockTest, testing::ValuesIn(kLocks), NameOfLock);

class KeyLocksTest : public RoomTest {
protected:
    void PlayAt(const std::string& name, const std::function<void(Player&, LockBase&)>& script)
    {
        // The Ref that OpenLock returns lives until the end of this full expression, so the lock
        // is held for as long as the script runs.
        PlayIn(kRoom, [&](Player& player) { script(player, *OpenLock(player, name)); });
    }

    void CarryOfferings()
    {
        // This only sets the hook, so it must be called before PlayAt. The hook stays for later
        // visits of the same test, which have to replace it or the items would be added again.
        beforeRoom = [] {
            for (const std::string& item : kOfferings)
                GameDataMgr::_ChapterData->AddGoodsItem(item);
        };
    }
};

std::string TextOn(Player& player, std::string_view path)
{
    return FindIn<Text>(player, path)->GetText();
}

// The value that each picture of that name stands for: the digit that its own name ends in.
LockBase::Key ValuesOn(Player& player, std::string_view path, std::size_t count)
{
    // The path is a pattern whose braces take the numbers from 0 to count - 1: "WheelCopy{}" with
    // 3 reads WheelCopy0 to WheelCopy2. It is known only at run time, hence fmt::runtime. A sprite
    // named doodle1 gives 1; just the last character counts, so values run from 0 to 9.
    LockBase::Key values;
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(FindIn<Image>(player, fmt::format(fmt::runtime(path), i))->GetSprite()->name.back() - '0');
    return values;
}

TEST_F(KeyLocksTest, CluesShowTheDrawnAnswersOnTheFirstVisit)
{
    PlayIn(kRoom, [](Player& player) {
        Snapshot(player, "KeyLockClues");
        for (const auto [lock, marks] : {std::pair{"PictureWheels", "PicturesClue/Mark{}"},
                                         {"NumberWheels", "DigitsClue/Mark{}"},
                                         {"Chimes", "ChimesClue/Tag{}/Mark"},
                                         {"Landscape", "LandscapeClue/Band{}"}}) {
            // The answer is saved under the lock's name followed by m_Key. No lock has been opened
            // here, so value() throws unless the answers were drawn by the time the room was up.
            const LockBase::Key answer = GameDataMgr::GetIntArray(fmt::format("{}m_Key", lock)).value();
            EXPECT_EQ(ValuesOn(player, marks, answer.size()), answer) << lock;
        }
    });
}

TEST_F(KeyLocksTest, SolversCopeWithAHalfTypedEntry)
{
    PlayIn(kRoom, [](Player& player) {
        for (const char* name : {"KeypadWithOk", "Seals", "Typewriter", "Couplet", "Chimes", "Trigrams"}) {
            const Ref<LockBase> lock = OpenLock(player, name);
            // Two keys are left standing in the entry, so a solver that simply typed the answer
            // after them would fail.
            TapTriggers(player, *lock, {2, 2});
            Solvers::Solve(player, lock);
            Settle(player);
        }
    });
}

TEST_F(KeyLocksTest, PictureWheelsKeepQuickTapsAcrossARestartAndShowTheAnswerWhenSkipped)
{
    // The same values must show on the wheels of the lock and on their copies outside it.
    const auto expectShown = [](Player& player, const LockBase::Key& key) {
        EXPECT_EQ(ValuesOn(player, "PictureWheels/Wheel{}/Face0", 3), key);
        EXPECT_EQ(ValuesOn(player, "WheelCopy{}", 3), key);
    };
    PlayAt("PictureWheels", [&](Player& player, LockBase& lock) {
        // Key(8, 0) is a list of eight zeros, so this taps the first wheel eight times without
        // waiting for its turns, and all eight taps must count.
        TapTriggers(player, lock, LockBase::Key(8, 0));
        WaitUntilStill(player, lock);
        expectShown(player, {2, 0, 0});
    });
    PlayAt("PictureWheels", [&](Player& player, LockBase& lock) {
        // The lock was set up when it opened. A second Init must leave the wheels showing what was
        // saved.
        lock.Init();
        expectShown(player, {2, 0, 0});
        player.Tap("Wheel0");
        // Skip comes right after a tap, while the wheel may still be turning, and the answer has
        // to win over that turn.
        lock.Skip();
        player.Wait(500ms);
        expectShown(player, lock.m_Key);
    });
}

TEST_F(KeyLocksTest, PictureWheelsCanBeTiltedAndChangeWithoutSliding)
{
    PlayAt("TiltedWheels", [](Player& player, LockBase& lock) {
        std::vector<long> angles;
        for (const Ref<Image>& wheel : lock.m_Triggers)
            angles.push_back(std::lround(wheel->GetNode().Angle()));
        // The angles are multiples of 30, and at least one wheel is tilted: Not(Each(0)) fails
        // only if all of them stand upright.
        EXPECT_THAT(angles, AllOf(Each(Truly([](long angle) { return angle % 30 == 0; })), Not(Each(0))));

        player.Tap("Wheel1");
        // There is no wait after the tap, so the new picture must be there at once, and at the
        // size of its own sprite.
        const Ref<Image> face = FindIn<Image>(player, "Wheel1/Face0");
        EXPECT_EQ(face->GetSprite()->name, "doodle1");
        EXPECT_EQ(face->GetNode().Size(), face->GetSprite()->size);
    });
}

TEST_F(KeyLocksTest, ASecondInitLeavesTextWheelsAlone)
{
    PlayAt("NumberWheels", [](Player& player, LockBase& lock) {
        TapTriggers(player, lock, {1, 1});
        player.Wait(1s);
        // Two taps have brought the wheel to 2, and setting up again must not put back its first
        // text.
        lock.Init();
        EXPECT_EQ(TextOn(player, "Wheel1/Face0"), "2");
    });
}

TEST_F(KeyLocksTest, AKeypadFlashesWithDeadKeysAndMayWaitForOk)
{
    PlayAt("KeypadWithOk", [](Player& player, LockBase& lock) {
        const Ref<Text> display = FindIn<Text>(player, "Display");
        const Color normal = display->GetColor();
        // Delete on an empty display must do nothing, or the four digits that follow would be out
        // of step.
        player.Tap("Delete");
        MissLastDigit(player, lock);
        player.Tap("Digit5");
        EXPECT_EQ(display->GetText(), "0418");
        // The wrong entry flashes red without Enter, and the fifth digit is ignored meanwhile.
        // Alpha is left out of the comparison, so a fade during the flash does not matter.
        EXPECT_EQ(display->GetColor().WithAlpha(1), Color(1, 0, 0, 1));
        player.Wait(700ms);
        EXPECT_EQ(display->GetText(), "");
        EXPECT_EQ(display->GetColor(), normal);

        // The 9 is deleted again, which leaves 0417. The right entry is full but does not open the
        // lock until Enter.
        TapTriggers(player, lock, {0, 4, 9, LockInputBase::kDeleteKey, 1, 7});
        EXPECT_FALSE(lock.IsSolved());
        player.Tap("Enter");
        EXPECT_TRUE(lock.IsSolved());
    });
}

TEST_F(KeyLocksTest, SealsWaitForOkAndRefuseAnEntryThatIsOnlyRightByWhatWasDeleted)
{
    PlayAt("Seals", [](Player& player, LockBase& lock) {
        TapTriggers(player, lock, lock.m_Key);
        // The answer already fills the line, so the extra seal is not taken and Delete removes the
        // last right one. Had the extra seal been taken, Delete would have left the full answer.
        // Enter must judge what is left, not the key that was deleted.
        TapAll(player, {"Seal0", "Delete", "Enter"});
        EXPECT_FALSE(lock.IsSolved());
        EXPECT_FALSE(GameBase::CanTouch());
    });
}

TEST_F(KeyLocksTest, ATypewriterTakesTheWordItDrewAndIgnoresDeleteOnAnEmptyLine)
{
    PlayAt("DrawnWord", [](Player& player, LockBase& lock) {
        TapAll(player, {"Delete", "Key0", "Key1", "Delete"});
        EXPECT_EQ(TextOn(player, "Line"), "Q");
        player.Tap("Clear");
        // The word is read from the saved data and not from the lock, which shows that the lock
        // plays with the word that was drawn. Its last key opens the lock without Enter.
        TapTriggers(player, lock, GameDataMgr::GetIntArray("DrawnWordm_Key").value());
        EXPECT_TRUE(lock.IsSolved());
    });
}

TEST_F(KeyLocksTest, ACoupletIgnoresAKeyPastItsLastPlace)
{
    PlayAt("Couplet", [](Player& player, LockBase& lock) {
        player.Tap("Delete");
        MissLastKey(player, lock);
        const LockBase::Key full = lock.m_MyKey;
        // Calling the handler directly passes by the touch handling, so the lock itself has to
        // refuse a key when its entry is full.
        lock.Btn_TouchTriggerClick(5);
        EXPECT_EQ(lock.m_MyKey, full);
    });
}

TEST_F(KeyLocksTest, ALetterRingKeepsAWrongWordAndTakesNoLetterTooMany)
{
    PlayAt("LetterRing", [](Player& player, LockBase& lock) {
        Misspell(player, lock);
        player.Tap("Key0");
        EXPECT_EQ(TextOn(player, "Line"), "HOLE");
        // Two deletes turn HOLE into HO, and the two keys add M and E. The wrong word stayed on
        // the line, or there would be nothing to delete.
        TapAll(player, {"Delete", "Delete", "Key6", "Key2"});
        Settle(player);
    });
    PlayAt("LetterRing", [](Player& player, LockBase&) {
        // On a later visit the solved lock shows its word in small letters, and Clear no longer
        // empties it.
        player.Tap("Clear");
        EXPECT_EQ(TextOn(player, "Line"), "home");
    });
}

TEST_F(KeyLocksTest, ALanternSwitchesItsNeighboursAndAllComeOnAtTheEnd)
{
    PlayAt("Lanterns", [](Player& player, LockBase& lock) {
        lock.m_Key = {0, 1, 0, 0, 1, 0, 0, 1, 0};
        player.Tap("Lantern5");
        // Lantern 5 ends the middle row of a 3 by 3 grid. It switches itself, 2 above, 8 below and
        // 4 to its left, but not 6, which begins the next row.
        EXPECT_THAT(lock.m_MyKey, ElementsAre(0, 0, 1, 0, 1, 1, 0, 0, 1));
        Solvers::Solve(player, &lock);
        player.Wait(900ms);
        // Only three places of the key are 1, so the lights that are fully on everywhere come from
        // the ending and not from the answer.
        for (const Ref<Node>& light : Player::FindAll("Lanterns/Light"))
            EXPECT_EQ(light->GetComponent<Image>()->Alpha(), 1);
    });
}

TEST_F(KeyLocksTest, ASequenceIsJudgedOnlyAtItsEndAndThenStartsAfresh)
{
    PlayAt("Trigrams", [](Player& player, LockBase& lock) {
        const auto firstLook = LookOf(&lock);
        // Three presses, even of the same stud, are not judged yet: touches still work and the
        // stud stays down. The fourth completes the sequence, which blocks touches until the
        // refusal is over.
        TapTriggers(player, lock, {3, 3, 3});
        EXPECT_TRUE(GameBase::CanTouch());
        EXPECT_EQ(FindIn<Image>(player, "Stud3")->GetSprite()->name, "stud_down");
        player.Tap("Stud3");
        EXPECT_FALSE(GameBase::CanTouch());
        Settle(player);
        EXPECT_EQ(LookOf(&lock), firstLook);
    });
}

TEST_F(KeyLocksTest, AnItemTakenFromANicheReturnsToTheBarJustOnce)
{
    const auto onBar = [] { return Bag::Instance->NowItemNum(); };
    CarryOfferings();
    PlayAt("Shrine", [&](Player& player, LockBase& lock) {
        SwapTwoOfferings(player, lock);
        EXPECT_EQ(onBar(), 0);
        player.Tap("Niche0/Offering");
        EXPECT_TRUE(Bag::Instance->GetItemByID("M9_Item2"));
    });
    // The items were saved on the first visit, so the hook is emptied; otherwise the bag would be
    // given all three again.
    beforeRoom = [] {};
    PlayAt("Shrine", [&](Player& player, LockBase& lock) {
        // A niche holds the index of its item in kOfferings, or -1 when empty. Niche 0 was
        // cleared, niche 1 has M9_Item1 as 0 and niche 2 has M9_Item3 as 2.
        EXPECT_THAT(lock.m_MyKey, ElementsAre(-1, 0, 2));
        EXPECT_EQ(onBar(), 1) << "what lies in a niche is not on the bar as well";
        player.Tap("Niche1/Offering");
        EXPECT_EQ(onBar(), 2);
        Solvers::Solve(player, &lock);
        Settle(player);
        // Solving uses up all three offerings, and the reward is the only thing left in the bag.
        EXPECT_THAT(GameDataMgr::_ChapterData->GetGoodsItems(), ElementsAre("M9_Item4"));
    });
}

TEST_F(KeyLocksTest, AStrictShrineRefusesAnotherItemAndPaysLaterForAFullBoard)
{
    CarryOfferings();
    PlayAt("StrictShrine", [](Player& player, LockBase& lock) {
        // Item 2 does not belong in niche 0. A strict shrine leaves the niche empty and the item
        // selected, where the plain one would have taken it.
        Offer(player, "M9_Item2", "Niche0");
        EXPECT_THAT(lock.m_MyKey, Each(-1));
        EXPECT_TRUE(Bag::Instance->ItemIsSelect("M9_Item2"));
        Offer(player, "M9_Item2", "Niche1");
        Offer(player, "M9_Item1", "Niche0");
        // Both items now lie where they belong, but the lock stays shut. Once the flag is saved,
        // the next visit completes it on opening, without a touch.
        EXPECT_FALSE(lock.IsSolved());
    });
    beforeRoom = [] { GameDataMgr::SaveDo("Unbarred"); };
    PlayAt("StrictShrine", [](Player&, LockBase& lock) { EXPECT_TRUE(lock.IsComplete()); });
}

} // namespace
} // namespace lk
