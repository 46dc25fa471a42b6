/*
 * Plays what lies above a room in the running game: curtains, task ribbons, room banners, remarks
 * and windows. Each test enters the gallery through PlayIn, calls UIRoot, the transitions or
 * WindowManager directly, and lets time pass with Wait or Step. The waits are chosen against the
 * lengths of the animations, so that a check falls in the middle of one or after all of them.
 * Changing a duration may therefore leave a test checking something else.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Text.h"
#include "story/hud/Window_CW.h"
#include "support/RoomTest.h"
#include "ui/UIRoot.h"
#include "ui/curtains/GameTransition.h"
#include "ui/curtains/UITransition.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

using OverlayTest = RoomTest;

TEST_F(OverlayTest, OverlappingCurtainsRunEveryActionAndTheLastOneDecides)
{
    PlayIn("M9Gallery", [](Player& player) {
        // Both curtains have the same functions, so one script runs for each.
        const struct {
            const char* node;
            void (*play)(Action, Seconds);
            void (*hide)(Action, Seconds);
            bool (*isPlay)();
        } curtains[]{{"GameCurtain", GameTransition::Play, GameTransition::Hide, GameTransition::IsPlay},
                     {"UICurtain", UITransition::Play, UITransition::Hide, UITransition::IsPlay}};

        for (const auto& [node, play, hide, isPlay] : curtains) {
            SCOPED_TRACE(node);
            const auto sheet = FindIn<CanvasGroup>(player, node);
            std::string ran;
            // Each action adds its letter, so the string shows the order and that none ran twice
            // or was lost.
            const auto note = [&ran](char mark) { return Action(Unowned([&ran, mark] { ran += mark; })); };

            // With a length of zero, play runs the waiting action of hide and then its own before
            // it returns, without a frame in between.
            hide(note('a'), 1s);
            play(note('b'), 0s);
            EXPECT_EQ(ran, "ab");

            hide(note('c'), 1s);
            // Half way through hiding, the curtain still keeps touches from the room.
            player.Wait(500ms);
            EXPECT_FALSE(Player::FindReachable("Cabinet"));
            // Hide has half a second left and play takes one. Two seconds cover both, and the
            // curtain must be up, because play was the later call.
            play(note('d'), 1s);
            player.Wait(2s);
            EXPECT_TRUE(isPlay());
            EXPECT_EQ(sheet->Alpha(), 1);
            // Takes the curtain down at once, so that the next pair starts from a clear screen.
            hide(note('e'), 0s);

            // Now the earlier call is the longer one. The letters show that hide's action runs
            // first, at 500 ms, and play's at 1 s, yet play must not bring the curtain back.
            play(note('g'), 1s);
            hide(note('f'), 500ms);
            player.Wait(2s);
            EXPECT_EQ(ran, "abcdefg");
            EXPECT_FALSE(isPlay());
            EXPECT_EQ(sheet->Alpha(), 0);
            EXPECT_TRUE(Player::FindReachable("Cabinet"));
        }
    });
}

TEST_F(OverlayTest, TasksShowInTurnAndADoubleTapDismissesOnlyOne)
{
    PlayIn("M9Gallery", [](Player& player) {
        UIRoot& root = *UIRoot::Instance;
        // Three tasks in a row: the first shows and the others wait their turn.
        for (const char* title : {"Find a light", "Open the cabinet", "Leave"})
            root.ShowTask(title);
        const auto title = FindIn<Text>(player, "TaskTitle");
        root.ShowTop("535");
        root.ShowMapName("The long gallery");
        root.ShowFloatingText("A toast that is long enough to need a second line on the screen");
        player.Wait(600ms);
        root.ShowGuideClickEffect({100, -200});
        // The finger stays down for four frames, so that the picture has the touch in it as well
        // as the banners.
        player.Press({200, 300});
        player.Step(4);
        Snapshot(player, "banners");
        player.Release();

        // The spot is found once, so the second tap lands in the same place even if the ribbon has
        // begun to move.
        const Vec2 spot = player.SpotOn(player.Find("TaskRibbon"));
        player.TapAt(spot);
        player.TapAt(spot);
        player.Wait(1s);
        // Had both taps counted, the title would be "Leave" by now.
        EXPECT_EQ(title->GetText(), "Open the cabinet");
        EXPECT_EQ(FindIn<CanvasGroup>(player, "TaskRibbon")->Alpha(), 1);
        EXPECT_GT(title->GetNode().AnchoredPosition().x, 0);
        player.WaitUntil([&root] { return !root.isShowTask; }, "the last task");
        // The title keeps its last text after the ribbon is done, which shows that the third task
        // had its turn.
        EXPECT_EQ(title->GetText(), "Leave");
    });
}

// A task of two lines keeps the size of its words, and the ribbon holds both with room to spare, still within the
// HUD's row and clear of the room's name below it.
TEST_F(OverlayTest, ATaskOfTwoLinesStandsOnARibbonThatHoldsIt)
{
    PlayIn("M9Gallery", [](Player& player) {
        UIRoot& root = *UIRoot::Instance;
        root.ShowTask("Leave");
        player.Wait(1s);
        const auto title = FindIn<Text>(player, "TaskTitle");
        // A single word gives the full size of the letters, which the long task is compared with
        // below.
        const float fullSize = title->Layout().fontSize;
        // Dismisses the short task, so that the long one does not have to wait for it.
        root.Btn_Task();
        player.Wait(1s);

        root.ShowTask("Find the rest of the photograph and mend it");
        root.ShowMapName("The long gallery");
        player.Wait(1s);
        Snapshot(player, "two-line-task");
        const TextLayout& words = title->Layout();
        EXPECT_EQ(words.lines, 2);
        EXPECT_EQ(words.fontSize, fullSize);
        EXPECT_TRUE(words.Fits());
        const Rect ribbon = PointerTargets::ScreenBounds(player.Find("TaskRibbon"));
        // The 32 units are the room above and below the words together.
        EXPECT_GE(ribbon.Size().y - words.size.y, 32);
        for (const char* other : {"Window_Main/Settings", "RoomPlate"})
            EXPECT_FALSE(ribbon.Overlaps(PointerTargets::ScreenBounds(player.Find(other)))) << other;

        // The room's name does not repeat the task on the ribbon, and its plate leaves out the task's line.
        const auto plateHeight = [&] { return PointerTargets::ScreenBounds(player.Find("RoomPlate/Plate")).Size().y; };
        // Measured while the task is on the ribbon. Once it is dismissed, the banner is shown
        // again and its plate must be more than 15 units taller, for example above 75 if it was
        // 60.
        const float withoutTask = plateHeight();
        root.Btn_Task();
        player.Wait(1s);
        root.ShowMapName("The long gallery");
        player.Wait(1s);
        EXPECT_GT(plateHeight(), withoutTask + 15);
    });
}

TEST_F(OverlayTest, TheRoomBannerComesBackWholeAfterATap)
{
    PlayIn("M9Gallery", [](Player& player) {
        UIRoot& root = *UIRoot::Instance;
        int ended = 0;
        // Both banners get the same action. One is tapped away and the other runs to its end, and
        // together they must have run it once.
        const Action count = Unowned([&ended] { ++ended; });
        root.ShowMapName("Hall", count);
        // Leaves an old text in the plate, which the next banner has to clear because no task is
        // set.
        FindIn<Text>(player, "RoomTask")->SetText("A task of long ago");
        player.Wait(1s);
        player.Tap("RoomBannerTap");
        EXPECT_FALSE(root.m_IsShowMoveName);

        root.ShowMapName("Study", count);
        player.Wait(1s);
        // The tap cut the first banner short, so a plate left half faded would show here.
        EXPECT_EQ(FindIn<CanvasGroup>(player, "RoomPlate")->Alpha(), 1);
        EXPECT_EQ(FindIn<Text>(player, "RoomTask")->GetText(), "");
        player.Wait(3s);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(Player::FindAll("RoomBanner").empty());
    });
}

TEST_F(OverlayTest, ARemarkLeavesTheRoomsNameAndACloseUpsCrossInSight)
{
    PlayIn("M9Gallery", [](Player& player) {
        UIRoot& root = *UIRoot::Instance;
        // Bounds are taken anew at each call, since the plates move and change size.
        const auto plate = [&player] { return PointerTargets::ScreenBounds(player.Find("TopPlate")); };
        const auto roomName = [&player] { return PointerTargets::ScreenBounds(player.Find("RoomPlate")); };
        const std::string longRemark = "A remark long enough to take three lines under the buttons, when the words "
                                       "are as many as these and a few more besides";

        root.ShowMapName("The long gallery");
        root.ShowTop(longRemark);
        player.Wait(500ms);
        EXPECT_FALSE(plate().Overlaps(roomName()));
        const auto words = FindIn<Text>(player, "TopText");
        // The hundredth allows for rounding in the layout.
        EXPECT_LE(words->PreferredHeight(), words->GetNode().Size().y + 0.01f);

        player.Wait(4s);
        // Opens the close-up, whose cross the remark has to leave free.
        player.Tap("Cabinet");
        root.ShowTop(longRemark);
        player.Wait(500ms);
        const Ref<Node> cross = player.Find("ClosePop");
        EXPECT_FALSE(plate().Overlaps(PointerTargets::ScreenBounds(cross)));
        // Tapping the cross with the remark still up shows that the remark does not take the
        // touch.
        player.Tap(cross);
        EXPECT_FALSE(Player::FindReachable("Outer"));

        // The other way round from the start of the test: the remark is there first and the room's
        // name joins it.
        root.ShowTop("535");
        root.ShowMapName("The long gallery");
        player.Wait(500ms);
        EXPECT_FALSE(plate().Overlaps(roomName()));
    });
}

TEST_F(OverlayTest, AWindowIsMadeOnceUntilItIsDeleted)
{
    PlayIn("M9Gallery", [](Player& player) {
        std::vector<Ref<Window_CW>> opened;
        const Callback<Ref<Window_CW>> keep = Unowned([&opened](Ref<Window_CW> window) { opened.push_back(window); });
        WindowManager::OpenWindow(keep);
        // Without the second argument, closing only deactivates the window, so the next opening
        // must hand back the same one.
        WindowManager::CloseWindow(WindowName::Window_CW);
        EXPECT_FALSE(WindowManager::GetWindow<Window_CW>()->GetNode().IsActive());
        WindowManager::OpenWindow(keep);
        // An assertion that stops the script, because the lines below read both elements.
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[0], opened[1]);
        // The window's depth is the index of the panel that holds it.
        EXPECT_EQ(opened[0]->GetNode().Parent(), UIRoot::Instance->m_WindowPanels.at(int(opened[0]->m_Depth)));

        WindowManager::CloseWindow(WindowName::Window_CW, true);
        WindowManager::OpenWindow(keep);
        // One frame later the first reference must be empty, though the list still holds it, and
        // the third must be a new window that is ready and open.
        player.Step();
        EXPECT_FALSE(opened[0]);
        EXPECT_TRUE(opened.at(2)->isInit && opened.at(2)->isOpen);
    });
}

TEST_F(OverlayTest, TheCurtainsLineGoesWithTheCurtain)
{
    PlayIn("M9Gallery", [](Player& player) {
        const auto line = FindIn<Text>(player, "CurtainText");
        // Puts the curtain up at once, so that only the line is left to fade in.
        UITransition::Play({}, 0s);
        UITransition::ShowText("Twelve years earlier, on the night the lights went out", 1s);
        // A little longer than the second that the line takes to appear.
        player.Wait(1100ms);
        Snapshot(player, "curtain-text");
        EXPECT_EQ(line->Alpha(), 1);

        // The line would take five seconds to appear and the curtain goes in one. After two, the
        // line's unfinished fade must not have kept it on the screen.
        UITransition::ShowText("Later", 5s);
        UITransition::Hide({}, 1s);
        player.Wait(2s);
        EXPECT_EQ(line->Alpha(), 0);
    });
}

} // namespace

} // namespace lk
