/*
 * Covers dialogues from the timing of one typed line to whole conversations with answers,
 * redirects and restarts. The TypedLine tests need no room; the others tap through a real
 * Window_Chat, started by the game or by a tap on a thing in the attic. A finished dialogue is
 * recorded under its id unless it was started with StartChatNoSave, and flags in GameDataMgr
 * choose what is played next. One that is cut off is owed and said again after the next start, so
 * several tests end a session halfway and go on in Resume.
 */
#include "StoryTest.h"

#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "shell/LanguageMgr.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

class DialogueTest : public StoryTest {
protected:
    // Taps through the lines until the answers show or the dialogue is over.
    static void Read(Player& player)
    {
        // The window is used without a check, so a dialogue must have been started first. It is
        // fetched once, and the loop goes on through paragraphs that follow each other in the same
        // window.
        const Ref<Window_Chat> window = Window_Chat::GetWindow();
        while (window->isOpen && !window->IsShowingAnswers())
            player.Tap("ChatArea");
    }

    // Looks for the cursor after the tap, so that the caller checks the line that the tap led to.
    static void Next(Player& player)
    {
        player.Tap("ChatArea");
        player.Find("Cursor");
    }
};

TEST(TypedLine, PausesAreHiddenAndAnythingElseInBracesIsText)
{
    struct Case {
        std::string source, text;
        float seconds;
    };
    // At one second a character, the first shows at 0 and a pause replaces the usual second before
    // the next. In "a{2}{3}b{0.5}c" the pauses in a row add up, so b shows at 5 and c at 5.5, and
    // the line ends at 6.5. Braces without a plain positive number are typed as text: the last
    // case has 18 characters and lasts 18 seconds.
    const Case cases[] = {
        {"你{5}好", "你好", 6},          {"{2}ab", "ab", 4},
        {"a{2}{3}b{0.5}c", "abc", 6.5f}, {"<color=#ff0000>a{3}</color>b", "<color=#ff0000>a</color>b", 4},
        {"a}{x}{", "a}{x}{", 6},         {"{1,5}{}{1.2.3}{-1}", "{1,5}{}{1.2.3}{-1}", 18},
    };
    for (const Case& each : cases) {
        const TypedLine line(each.source, 1s);
        EXPECT_EQ(line.Text(), each.text);
        EXPECT_FLOAT_EQ(line.Duration().count(), each.seconds) << each.source;
    }

    const TypedLine line("<color=#ff0000>你{5}好</color>", 1s);
    // Characters still to come are already there in a fully transparent colour, so the text keeps
    // its layout while it is typed. The colour tag is closed before them and opened again. 好 shows
    // at exactly 5s, when the pause is over.
    EXPECT_EQ(line.TextAt(4.9s), "<color=#ff0000>你</color><color=#00000000>好</color>");
    EXPECT_EQ(line.TextAt(5s), line.Text());
}

TEST(TypedLine, TagsTakeNoTimeAndAPauseIsKnownByItsPlaceInTheTaggedText)
{
    const TypedLine coloured("<color=#ff0000>ab</color>", 50ms);
    EXPECT_FLOAT_EQ(coloured.Duration().count(), 0.10f);
    // Only a and b take time: they show at 0 and 0.05, so both are there at 0.06.
    EXPECT_EQ(coloured.CountAt(0.06s), 2u);

    // The pause ends when the character after it shows, or the line ends.
    struct Case {
        std::string source;
        int index;
        float pauseEnds, seconds;
        std::size_t shownInPause, shownAfter;
    };
    // The index is that of the character before the marker, counted in the text with its tags but
    // without its markers. In the first case the opening tag takes 0 to 14, ab 15 and 16, and the
    // closing tag 17 to 24, hence 24. There b shows at 0.05, c a second later at 1.05, and the
    // line ends at 1.10. In the last case nothing follows the pause, so the line ends with it.
    const Case cases[] = {
        {"<color=#ff0000>ab</color>{1}c", 24, 1.05f, 1.10f, 2, 3},
        {"a<color=#ff0000>{1}b</color>", 15, 1.00f, 1.05f, 1, 2},
        {"<color=#ff0000>a{1}b</color>", 15, 1.00f, 1.05f, 1, 2},
        {"你<color=#ff0000>好{1}</color>", 16, 1.05f, 1.05f, 2, 2},
    };
    for (const Case& each : cases) {
        const TypedLine line(each.source, 50ms);
        ASSERT_EQ(line.Pauses().size(), 1u) << each.source;
        EXPECT_EQ(line.Pauses()[0].index, each.index) << each.source;
        EXPECT_EQ(line.Pauses()[0].marker, "{1}");
        EXPECT_FLOAT_EQ(line.Duration().count(), each.seconds) << each.source;
        // Looks a hundredth of a second to either side of the pause's end, so rounding at the
        // exact moment cannot decide the result.
        EXPECT_EQ(line.CountAt(Seconds(each.pauseEnds - 0.01f)), each.shownInPause) << each.source;
        EXPECT_EQ(line.CountAt(Seconds(each.pauseEnds + 0.01f)), each.shownAfter) << each.source;
    }
    // A pause before the first character has nothing in front of it, which gives -1.
    EXPECT_EQ(TypedLine("{2}ab", 50ms).Pauses()[0].index, -1);
}

TEST_F(DialogueTest, AnAnswerLeadsOnThroughABreakAndTheChainIsRecordedAtItsEnd)
{
    InAttic([](Player& player) {
        player.Tap("Letter");
        player.Find("Cursor");
        Next(player);
        EXPECT_TRUE(Shows("Granny He"));
        // While this name is up, the portrait on the left is dimmed to half and the one on the
        // right is mirrored by a scale of -1.
        EXPECT_EQ(FindIn<Image>(player, "LeftRole/Role01")->GetColor().r, 0.5f);
        EXPECT_EQ(player.Find("RightRole/Role04")->LocalScale().x, -1);
        Snapshot(player, "dialogue");

        Read(player);
        Snapshot(player, "answers");
        player.Tap("Answer0");
        player.Find("Cursor");
        Next(player);
        EXPECT_TRUE(Shows("Thirteen."));
        // The answer has already led on to the next paragraph, but C9_Ask is not recorded yet. If
        // it were, a game that ended here would lose the rest of the chain.
        EXPECT_FALSE(Window_Chat::IsChat("C9_Ask"));

        Next(player);
        // The portrait may exist only once, on the side where it now stands.
        EXPECT_EQ(Player::FindAll("Role05").size(), 1);
        player.Find("LeftRole/Role05");
        Read(player);
    });
    Resume([](Player& player) {
        EXPECT_TRUE(Window_Chat::IsChat("C9_Ask") && Window_Chat::IsChat("C9_Girl"));
        EXPECT_FALSE(Window_Chat::IsChat("C9_Upstairs"));
        player.Tap("Letter");
        // With C9_Ask recorded, the letter gives a plain remark instead. No dialogue has been
        // started in this session, so there is no window at all.
        WaitFor(player, "I have asked already.");
        EXPECT_FALSE(Window_Chat::GetWindow());
    });
}

TEST_F(DialogueTest, ADeveloperSkipsToTheAnswersAndThenToTheEnd)
{
    UseSettings("developer");
    InAttic([](Player& player) {
        player.Tap("Letter");
        // The first skip stops at the answers, since the choice has to be made by hand. The second
        // runs to the end, and the paragraph is recorded as if it had been read.
        player.Tap("SkipChat");
        player.Tap("Answer0");
        player.Find("Cursor");
        EXPECT_TRUE(Player::FindAll("SkipChat").empty()) << "there is only one line";
        player.Tap("ChatArea");
        player.Tap("SkipChat");
        EXPECT_TRUE(Window_Chat::IsChat("C9_Girl"));
    });
}

TEST_F(DialogueTest, AFinalAnswerIsReportedAndTogglesItsFlag)
{
    InAttic([](Player& player) {
        // The answer offered depends on LampLit and turns it over. Three rounds go on, off, on, so
        // the flag is set at the end.
        for (const char* label : {"Light it", "Blow it out", "Light it"}) {
            ChatEndItem end;
            Window_Chat::StartChatNoSave("C9_Lamp", Unowned([&](const ChatEndItem& item) { end = item; }));
            Read(player);
            EXPECT_TRUE(Shows(label));
            player.Tap("Answer0");
            EXPECT_TRUE(end.IsLast);
            EXPECT_EQ(end.ChatId, "C9_Lamp");
            EXPECT_FALSE(end.AnswerID.empty());
        }
        EXPECT_TRUE(GameDataMgr::IsDo("LampLit"));
        // Started without saving, so it can be played again and again, though the flag its answer
        // set does last.
        EXPECT_FALSE(Window_Chat::IsChat("C9_Lamp"));
    });
}

TEST_F(DialogueTest, RedirectsFollowTheFlagsAndNeverGoRoundForEver)
{
    InAttic([](Player&) {
        struct Case {
            std::vector<std::string> done;
            std::string request, played;
        };
        // C9_Fork moves on only if A is among the flags: B and C alone leave it where it is, A and
        // B give C9_Moth, and C as well gives C9_Intro. C9_Tick leads to C9_Tock once it is done.
        // When both are done the search comes back to C9_Tick and stops there, and C9_Loop
        // likewise ends at itself.
        const Case cases[] = {
            {{"B", "C"}, "C9_Fork", "C9_Fork"},
            {{"A", "B"}, "C9_Fork", "C9_Moth"},
            {{"A", "B", "C"}, "C9_Fork", "C9_Intro"},
            {{}, "C9_Tick", "C9_Tick"},
            {{"C9_Tick"}, "C9_Tick", "C9_Tock"},
            {{"C9_Tick", "C9_Tock"}, "C9_Tick", "C9_Tick"},
            {{"A"}, "C9_Loop", "C9_Loop"},
        };
        for (const Case& each : cases) {
            std::ranges::for_each(each.done, [](const std::string& key) { GameDataMgr::SaveDo(key); });
            EXPECT_EQ(Window_Chat::GetNextChatId(each.request), each.played);
            // The flags are taken away again, as the next case must begin without them.
            std::ranges::for_each(each.done, GameDataMgr::DeleteData);
        }
    });
}

TEST_F(DialogueTest, AWaitingCallerGoesOnWhenThereIsNothingToPlay)
{
    InAttic([](Player& player) {
        // With A, B and C set, C9_Fork redirects to C9_Intro, which counts as played already. An
        // empty id and an unknown one have nothing to play either, and in all three cases the
        // caller is called back before StartChatThen returns.
        for (const char* key : {"A", "B", "C", "C9_Intro"})
            GameDataMgr::SaveDo(key);
        int calls = 0;
        for (const char* id : {"", "C9_Fork", "C9_Nowhere"})
            Window_Chat::StartChatThen(id, Unowned([&] { ++calls; }));
        EXPECT_EQ(calls, 3);

        // The callback starts another dialogue while the first start is still under way, which
        // must not cancel the new one.
        Window_Chat::StartChat("C9_Nowhere", [] { Window_Chat::StartChat("C9_Moth"); });
        WaitFor(player, "A moth.");
    });
}

TEST_F(DialogueTest, AnAbandonedDialogueLeavesNothingBehind)
{
    InAttic([](Player& player) {
        const auto readToThePause = [&] {
            Window_Chat::StartChat("C9_Ask", [] { ADD_FAILURE() << "An abandoned dialogue called back"; });
            Read(player);
            player.Tap("Answer0");
            // The window is inactive during the break between two paragraphs. Stopping there
            // leaves the next paragraph waiting to start.
            while (Window_Chat::GetWindow()->GetNode().IsActive())
                player.Tap("ChatArea");
        };

        readToThePause();
        Window_Chat::HideWindow();
        // Longer than the break, so a continuation that was not cancelled would have brought the
        // window back by now.
        player.Wait(3s);
        EXPECT_FALSE(Player::FindReachable("ChatArea"));
        Window_Chat::StartChat("C9_Intro");
        Read(player);
        // Finishing another dialogue must not record the abandoned one along with itself.
        EXPECT_FALSE(Window_Chat::IsChat("C9_Ask"));

        // This time the dialogue is replaced during the break instead of hidden. None of the
        // dialogues below is read to its end, because that is when the callers of a replaced one
        // are called.
        readToThePause();
        Window_Chat::StartChat("C9_Moth");
        player.Wait(3s);
        EXPECT_TRUE(Shows("A moth."));

        Window_Chat::StartChat("C9_Lamp");
        Read(player);
        Window_Chat::StartChat("C9_Moth");
        // The lamp's answers were on show, and must go when another dialogue takes over the
        // window.
        EXPECT_FALSE(Player::FindReachable("Answer0"));
    });
}

// Nor does it appear with a speaker's name still to come: the plate is whole in its first frame.
TEST_F(DialogueTest, TheBoxNeverShowsWithoutItsLine)
{
    InAttic([](Player& player) {
        int framesShown = 0;
        int namesShown = 0;
        // Runs after each frame. The count goes back to 0 whenever the box is gone, so the first
        // frame of every new appearance is checked and not only that of the first.
        player.AfterEachFrame(Unowned([&] {
            const std::vector<Ref<Node>> box = Player::FindAll("Window_Chat/Stage/Box/Line");
            if (box.empty()) {
                framesShown = 0;
                return;
            }
            ++framesShown;
            EXPECT_NE(box.front()->GetComponent<Text>()->GetText(), "") << "in frame " << framesShown;
            for (const char* side : {"LeftPlate", "RightPlate"}) {
                const Ref<Node> plate = Player::FindAll(side).front();
                const Ref<Text> name = plate->Find("Name")->GetComponent<Text>();
                // The listener's plate is folded away with its old name in it.
                if (framesShown > 1 || plate->SizeDelta().x == 0)
                    continue;
                ++namesShown;
                EXPECT_GE(plate->SizeDelta().x, name->PreferredWidth()) << name->GetText();
            }
        }));
        // Begun by a tap, as a player begins one, and by the game.
        player.Tap("Letter");
        player.Find("Cursor");
        Read(player);
        player.Tap("Answer0");
        player.Wait(1s);
        for (const char* paragraph : {"C9_Girl", "C9_Moth"}) {
            Window_Chat::StartChatNoSave(paragraph);
            player.Find("Cursor");
            Read(player);
            player.Wait(1s);
        }
        // Guards the test itself: if no name plate had ever been measured, the checks above would
        // have passed without looking at anything.
        EXPECT_GT(namesShown, 0);
    });
}

// The game may end at any line. A dialogue that was cut off is said again, once, after the next start.
TEST_F(DialogueTest, ADialogueCutOffByTheEndOfTheGameIsSaidAgainOnce)
{
    InAttic([](Player& player) {
        Window_Chat::StartChat("C9_Girl");
        WaitFor(player, "Thirteen.");
    });
    Resume([](Player& player) {
        WaitFor(player, "Thirteen.");
        // Being said again does not count as read. It is recorded only at its end, so a second cut
        // would still leave it owed.
        EXPECT_FALSE(Window_Chat::IsChat("C9_Girl"));
        Read(player);
        EXPECT_TRUE(Window_Chat::IsChat("C9_Girl"));
    });
    Resume([](Player& player) {
        player.Wait(5s);
        // The window may not exist yet in this session, hence the check before isOpen.
        EXPECT_FALSE(Window_Chat::GetWindow() && Window_Chat::GetWindow()->isOpen);
    });
}

// A dialogue that another replaced is owed as well, and so is one that is not recorded: each is said again in turn,
// and its answers are offered again.
TEST_F(DialogueTest, EveryDialogueCutOffIsSaidAgainInTurnWithItsAnswers)
{
    InAttic([](Player& player) {
        Window_Chat::StartChat("C9_Ask");
        Read(player);
        // C9_Ask is replaced while its answers are up, and this one is then cut off by the end of
        // the session. Both are owed, in that order.
        Window_Chat::StartChatNoSave("C9_Lamp");
        WaitFor(player, "A lamp.");
    });
    Resume([](Player& player) {
        player.Find("ChatArea");
        // The one that was cut off first comes first, and the second waits until this one is over.
        EXPECT_EQ(Window_Chat::GetWindow()->ParagraphId(), "C9_Ask");
        Read(player);
        EXPECT_TRUE(Shows("Another time."));
        player.Tap("Window_Chat/Answer1");
        WaitFor(player, "A lamp.");
        Read(player);
        player.Tap("Window_Chat/Answer0");
        player.Wait(1s);
        EXPECT_TRUE(Window_Chat::IsChat("C9_Ask"));
        // It is still not recorded: being started without saving is remembered across the restart,
        // while the flag set by its answer is kept.
        EXPECT_FALSE(Window_Chat::IsChat("C9_Lamp"));
        EXPECT_TRUE(GameDataMgr::IsDo("LampLit"));
    });
    Resume([](Player& player) {
        player.Wait(5s);
        EXPECT_FALSE(Window_Chat::GetWindow() && Window_Chat::GetWindow()->isOpen);
    });
}

// A save from before several dialogues could be owed holds a single paragraph, which is a list of one.
TEST_F(DialogueTest, ADialogueOwedInAnOlderSaveIsSaid)
{
    beforeRoom = [] { GameDataMgr::SaveDo("owedchat", "C9_Girl"); };
    InAttic([](Player& player) {
        WaitFor(player, "Thirteen.");
        Read(player);
        EXPECT_TRUE(Window_Chat::IsChat("C9_Girl"));
        // Paid off, the entry is empty again, so the next start has nothing to say.
        EXPECT_EQ(GameDataMgr::GetString("owedchat"), "");
    });
}

TEST_F(DialogueTest, WhoeverWaitedForAReplacedDialogueGoesOnAfterTheOneThatReplacedIt)
{
    InAttic([](Player& player) {
        std::vector<std::string> ended;
        const auto note = [&ended](const ChatEndItem& end) { ended.push_back(end.ChatId); };
        Window_Chat::StartChatNoSave("C9_Tick", Unowned(note));
        WaitFor(player, "Tick");
        Window_Chat::StartChatNoSave("C9_Moth", Unowned(note));
        WaitFor(player, "A moth.");
        EXPECT_FALSE(Shows("Tick"));
        // Being replaced is not an end, so the first caller hears nothing yet.
        EXPECT_TRUE(ended.empty());

        Read(player);
        // The end of C9_Moth lets both callers go on, that of the replacing dialogue first.
        // C9_Tick is reported without being said again, so nothing is left to tap.
        EXPECT_EQ(ended, (std::vector<std::string>{"C9_Moth", "C9_Tick"}));
        EXPECT_FALSE(Player::FindReachable("ChatArea"));
    });
}

// A voice with no speaker shows no portrait, also when its dialogue breaks in on one whose speakers were on show.
TEST_F(DialogueTest, ADialogueThatBreaksInBeginsWithNobodyOnTheStage)
{
    InAttic([](Player& player) {
        Window_Chat::StartChatNoSave("C9_Ask");
        player.Find("LeftRole/Role01");
        Window_Chat::StartChatNoSave("C9_Moth");
        WaitFor(player, "A moth.");
        // The portraits of C9_Ask have to be removed, since C9_Moth brings none of its own to take
        // their place.
        for (const char* side : {"LeftRole", "RightRole"})
            EXPECT_TRUE(player.Find(side)->Children().empty()) << side;
    });
}

TEST_F(DialogueTest, BrokenRowsAreLoggedAndTheDialogueStillEnds)
{
    InAttic([](Player& player) {
        // The rows are changed in place through references into the tables, so the dialogue reads
        // the broken values when it starts.
        GameChatItem& ask = *GameDataMgr::GameChat().GetConfig("C9_Ask");
        GameDataMgr::ChatContent().GetConfig(ask.chatids(0))->set_chatfacetype(9);
        ask.set_overchoose(0, "Lost");
        // The row had two answers, so it now reads lost, good, lost, lost. The fourth is over the
        // limit of three and is dropped with one error, and the lost ones at 0 and 2 are logged
        // singly.
        ask.add_overchoose("Lost");
        ask.add_overchoose("Lost");
        for (const char* error : {"no face 9", "more than 3 answers", "Answer 0 of", "Answer 2 of"})
            ExpectError(error);
        player.Tap("Letter");
        Read(player);
        // The good answer keeps its number although the one before it is missing, so it is still
        // Answer1.
        EXPECT_FALSE(Player::FindReachable("Answer0"));
        player.Tap("Answer1");
        EXPECT_TRUE(Window_Chat::IsChat("C9_Ask"));

        // Here the line itself is missing. The dialogue must still close, or the player would be
        // stuck in it.
        GameDataMgr::GameChat().GetConfig("C9_Lamp")->set_chatids(0, "Lost");
        Window_Chat::StartChat("C9_Lamp");
        Read(player);
        EXPECT_FALSE(Window_Chat::GetWindow()->isOpen);
    });
}

TEST_F(DialogueTest, SomeLinesDependOnTheRoomOrOnAPuzzle)
{
    InAttic([](Player& player) {
        ChatContentItem& line = *GameDataMgr::ChatContent().GetConfig("C9_Moth_L1");
        // The portrait depends on the operation name of the open panel as well as on the id of the
        // line, so both are set before the dialogue starts.
        PanelMgr::openedPanelBase->m_OperationName = "M3_LadiesRoom";
        line.set_id("A003");
        Window_Chat::StartChat("C9_Moth");
        player.Find("LeftRole/Role03");

        line.set_id("A4_316");
        line.set_en("It says {0}.");
        // The saved index picks the text that fills {0}: with 2 it is T4_8_4_2.
        GameDataMgr::SaveInt("M4MWreathLockIndex", 2);
        Window_Chat::StartChat("C9_Moth");
        WaitFor(player, "It says " + LanguageMgr::GetText("T4_8_4_2") + ".");
    });
}

TEST_F(DialogueTest, SpotsShowTheirText)
{
    // The spot chooses its text by the saved index, and 2 gives the second omen.
    beforeRoom = [] { GameDataMgr::SaveInt("OmenIndex", 2); };
    InAttic([](Player& player) {
        player.Tap("M9Attic/Label");
        WaitFor(player, "Not yet.");
        player.Tap("Omen");
        WaitFor(player, "The second omen.");
    });
}

} // namespace
} // namespace lk
