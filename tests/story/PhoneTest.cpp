/*
 * Tests the phone window: its chat threads, the lock pad, the flat battery, turning it over, and
 * the remarks shown above it. What the phone shows follows from the type, thread titles and saved
 * answers in GameDataMgr, so OpenOn and OpenThread store these before they open or tap anything.
 * Resume then checks what outlasts a restart.
 */
#include "StoryTest.h"
#include "engine/scene/Screen.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Text.h"
#include "scene/GameBase.h"
#include "scene/GameRoot.h"
#include "story/bag/Bag.h"
#include "story/dialogue/Window_Chat.h"
#include "story/phone/Window_Phone.h"
#include "ui/UIRoot.h"
#include "ui/UITopFloatText.h"

namespace lk {
namespace {

class PhoneTest : public StoryTest {
protected:
    // The type is stored before the window opens, because it decides which screen comes up. The
    // wait lets the phone come out before anything is tapped.
    static void OpenOn(Player& player, int type)
    {
        GameDataMgr::SetPhoneType(type);
        Window_Phone::OpenWindow();
        player.Wait(500ms);
    }

    // The title has to be added before the list opens, since the entry tapped here carries it as
    // its name.
    static void OpenThread(Player& player, const std::string& title)
    {
        GameDataMgr::AddPhoneTitle(title);
        OpenOn(player, PhoneType::ChatList);
        player.Tap(title);
    }

    // Taps one key per character, with < for Delete. There is no key to confirm: the pad judges
    // the number by itself.
    static void Dial(Player& player, std::string_view digits)
    {
        for (const char digit : digits)
            player.Tap(digit == '<' ? "LockScreen/Delete" : fmt::format("Key{}", digit));
    }

    // Needs a phone window to exist, so call it after the phone has been opened.
    static bool IsOpen() { return Window_Phone::GetWindow()->isOpen; }
};

TEST_F(PhoneTest, AThreadPinsThePhoneBeginsAgainAfterARestartAndIsThenKept)
{
    InAttic([](Player& player) {
        OpenThread(player, "P9_Hello");
        // The other side's messages arrive by themselves in this time, and then the thread stands
        // still until the player answers.
        player.Wait(5s);
        EXPECT_TRUE(Shows("Are you there?"));
        EXPECT_FALSE(Shows("Here."));
        Snapshot(player, "phone-waiting");
        player.Tap("BackToList");
        player.Tap("ClosePhone");
        player.Wait(1s);
        // The prompt can still be tapped a second after ClosePhone: a thread waiting for an answer
        // keeps the phone out.
        player.Tap("SendPrompt");
        player.Find("Answer0");
        Snapshot(player, "phone-answers");
    });
    Resume([](Player& player) {
        EXPECT_FALSE(GameDataMgr::IsDo("P9_Ask"));
        OpenThread(player, "P9_Hello");
        player.Tap("SendPrompt");
        player.Tap("Answer1");
        WaitFor(player, "Take care.");
        EXPECT_EQ(Player::FindAll("NotSent").size(), 1u);
        EXPECT_FALSE(GameDataMgr::IsPhoneShake());
        // The thread has run to its end and no longer holds the phone, so the tap that failed
        // before the restart works now.
        player.Tap("ClosePhone");
        player.Wait(1s);
        EXPECT_FALSE(IsOpen());
    });
    Resume([](Player& player) {
        EXPECT_FALSE(GameDataMgr::IsPhoneComplete("P9_Hello")) << "it was left through a break";
        EXPECT_TRUE(GameDataMgr::IsDo("P9_Yes"));

        // As in a replay, which shares the phone but not the flags.
        GameDataMgr::DeleteData("P9_Yes");
        GameDataMgr::AddPhoneTitle("P9_Ask");
        OpenOn(player, PhoneType::ChatList);
        EXPECT_TRUE(Shows("Take care."));
        EXPECT_TRUE(Player::FindAll("Unread").empty());
        Snapshot(player, "phone-list");
        // Opening the record goes through the saved answer again, which sets P9_Yes although it
        // was deleted just above.
        player.Tap("P9_Ask");
        EXPECT_TRUE(Shows("On my way."));
        EXPECT_TRUE(GameDataMgr::IsDo("P9_Yes"));
        Snapshot(player, "phone-record");
    });
}

TEST_F(PhoneTest, AThreadThatEndsOnAnAnswerIsDoneButStaysUnread)
{
    InAttic([](Player& player) {
        OpenThread(player, "P9_Ask");
        // Answer0 leads back to the same question, so it can be given four times. Answer2 ends the
        // thread.
        for (const char* answer : {"Answer0", "Answer0", "Answer0", "Answer0", "Answer2"})
            player.Tap(answer);
        player.Tap("BackToList");
        EXPECT_TRUE(GameDataMgr::IsDo("P9_Ask"));
        EXPECT_EQ(Player::FindAll("Unread").size(), 1u);
    });
}

TEST_F(PhoneTest, ARecordThatLeadsBackToItselfOrToNoAnswerEnds)
{
    InAttic([](Player& player) {
        GameDataMgr::SavePhoneComplete("P9_Ask");
        // Answer 0 leads the record back to its own start and 7 is not among the answers. Either
        // way reading must stop after the first message, or it would go round for ever or look for
        // a reply that isn't there.
        for (const int answer : {0, 7}) {
            GameDataMgr::SavePhoneChooseIndex("P9_Ask", answer);
            OpenThread(player, "P9_Ask");
            EXPECT_EQ(Player::FindAll("TheirMessage").size(), 1u);
            player.Tap("BackToList");
        }
    });
}

TEST_F(PhoneTest, TheDateOnTheBackUnlocksItEveryTime)
{
    InAttic([](Player& player) {
        OpenOn(player, PhoneType::Locked);
        // A locked phone can't be put away: the tap brings a remark and the window stays open.
        player.Tap("ClosePhone");
        WaitFor(player, "Too dark to see your face.");
        EXPECT_TRUE(IsOpen());
        Snapshot(player, "phone-face");

        player.Tap("TurnOver");
        player.Wait(3s);
        // While the back is showing, the keys of the pad must be out of reach.
        EXPECT_FALSE(Player::FindReachable("Key0"));
        Snapshot(player, "phone-back");
        player.Tap("TurnBack");
        player.Wait(3s);

        // A wrong number leaves the phone locked, and the pad needs a moment before it takes the
        // next one.
        Dial(player, "123456");
        Snapshot(player, "phone-pad");
        player.Wait(2s);
        EXPECT_EQ(GameDataMgr::GetPhoneType(), PhoneType::Locked);
        // The first entry deletes on an empty pad, types 0 and 9, deletes the 9 and types 715,
        // which makes 0715. The second types the same number plainly on a phone that was locked
        // again after it had once been opened.
        for (const char* digits : {"<09<715", "0715"}) {
            Dial(player, digits);
            player.Find("ListScreen");
            EXPECT_EQ(GameDataMgr::GetPhoneType(), PhoneType::ChatList);
            player.Tap("ClosePhone");
            player.Wait(1s);
            OpenOn(player, PhoneType::Locked);
        }
        EXPECT_TRUE(GameDataMgr::IsDo("PhoneUnlocked"));
    });
}

TEST_F(PhoneTest, PutAwayOnItsBackItComesOutFaceUp)
{
    InAttic([](Player& player) {
        OpenOn(player, PhoneType::ChatList);
        player.Tap("TurnOver");
        player.Wait(3s);
        player.Tap("ClosePhone");
        player.Wait(1s);
        OpenOn(player, PhoneType::ChatList);
        // Scan is on the front, so reaching it shows that the phone came out face up.
        EXPECT_TRUE(Player::FindReachable("Scan"));
        EXPECT_TRUE(Player::FindReachable("TurnOver"));
        EXPECT_FALSE(Player::FindReachable("FaceLock")) << "a tap beside the phone would start a scan that never ends";
    });
}

TEST_F(PhoneTest, TheBatteryDiesInMidThreadAndTheRestIsReadOnceItIsCharged)
{
    constexpr std::string_view kFlat = "Battery empty. Select a charger in the bag, then tap here.";
    InAttic([&](Player& player) {
        OpenThread(player, "P1_003");
        player.Tap("Answer0");
        WaitFor(player, kFlat);
        Snapshot(player, "phone-flat");
    });
    Resume([&](Player& player) {
        // No type is set here, so the screen that opens comes from the save.
        Window_Phone::OpenWindow();
        Settle(player);
        // Nothing is selected in the bag, so this tap must not charge the phone, and its type
        // stays NoPower.
        player.Tap("FlatScreen");
        player.Tap("ClosePhone");
        player.Wait(1s);
        EXPECT_EQ(GameDataMgr::GetPhoneType(), PhoneType::NoPower);

        // As when a replay has drained the phone of a save whose power bank is spent.
        GameDataMgr::SaveDo("UseM1_Item0");
        Window_Phone::OpenWindow();
        player.Wait(500ms);
        // With that flag set the phone opens on its list although NoPower was saved, and the
        // thread can be read again.
        player.Tap("P1_003");
        EXPECT_EQ(GameDataMgr::GetPhoneType(), PhoneType::ChatList);
        EXPECT_FALSE(Shows(kFlat));
        EXPECT_FALSE(Player::FindAll("TheirMessage").empty());
    });
}

// The open phone has controls from its header to the buttons under it: a remark, however long, and even while the
// room's name is up, covers none of them, nor the bag.
TEST_F(PhoneTest, ARemarkOverTheOpenPhoneCoversNoneOfItsControlsNorTheBag)
{
    InAttic([](Player& player) {
        // Compares the plate behind the remark with the screen rectangles of the phone's controls
        // and of the bag. Controls without a free spot to tap are left out, as they are covered or
        // out of view anyway.
        const auto expectClear = [](const std::string& where) {
            const Rect plate = PointerTargets::ScreenBounds(UITopFloatText::Instance->m_Text->GetNode().Parent());
            const Ref<Node> phone = Window_Phone::GetWindow();
            for (const Ref<Node>& control : PointerTargets::All()) {
                if (control->IsUnder(phone) && PointerTargets::FindSpot(control))
                    EXPECT_FALSE(plate.Overlaps(PointerTargets::ScreenBounds(control)))
                        << where << ": " << control->Name();
            }
            EXPECT_FALSE(plate.Overlaps(PointerTargets::ScreenBounds(Bag::Instance->Bar()))) << where;
            // Screen y grows upwards, so this keeps the top edge of the plate on the screen.
            EXPECT_LT(plate.max.y, Screen::Size().y) << where;
        };
        const auto remarkOn = [&](const std::string& where) {
            for (const char* remark : {"T9_Locked", "Phone_Charged"}) {
                GameBase::ShowTop(remark);
                // The plate is measured after a wait, when it has taken the size of the new
                // remark.
                player.Wait(500ms);
                expectClear(where + ", " + remark);
            }
        };
        OpenOn(player, PhoneType::ChatList);
        remarkOn("the list");
        UIRoot::Instance->ShowMapName("M9Attic");
        remarkOn("the list under the room's name");
        player.Tap("ClosePhone");
        player.Wait(1s);

        OpenThread(player, "P9_Hello");
        player.Wait(5s);
        // The answers add buttons to the phone, so the remark is tried again with them on show.
        player.Tap("SendPrompt");
        player.Find("Answer0");
        remarkOn("a thread with its answers");
    });
}

TEST_F(PhoneTest, TheRemarkOnAFlatBatteryWaitsForTheRoomsDialogue)
{
    InAttic([](Player& player) {
        OpenOn(player, PhoneType::ChatList);
        Window_Phone::GetWindow()->SetBlankScreen();
        // Closing the blank phone calls for a remark, and the dialogue below starts right away, so
        // both want the chat window.
        player.Tap("ClosePhone");
        bool finished = false;
        Window_Chat::StartChat("C9_Moth", Unowned([&] { finished = true; }));
        player.Wait(3s);
        player.Tap("ChatArea");
        EXPECT_TRUE(finished);
        // The room's dialogue has already finished, so a chat window that is open now must be the
        // remark.
        player.WaitUntil([] { return Window_Chat::GetWindow()->isOpen; }, "the remark");
    });
}

TEST_F(PhoneTest, ANewPhoneSignsInAndItsScannerBecomesTheLens)
{
    InAttic([](Player& player) {
        OpenOn(player, PhoneType::VerificationCode);
        for (const char* target : {"SendCode", "SignIn", "ListScreen/Scan"})
            player.Tap(target);
        // Scanning puts the phone away and switches the lens on. Touch must be given back by the
        // end of it, or the room would stay dead.
        player.Wait(1s);
        EXPECT_TRUE(GameRoot::Instance->m_IsMindVision);
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(GameBase::CanUITouch());
    });
}

} // namespace
} // namespace lk
