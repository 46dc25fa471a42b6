/*
 * Plays operations in the M9Workshop room and checks what a completion does: the order of its
 * steps, the tips it gives, what it takes and pays, and what a restart finds. Items reach a game
 * through Hold, which must come before PlayIn because it only sets a hook. Outcomes are read from
 * the flags in GameDataMgr, from CountInBag and from the nodes of the room. The tests that use
 * Resume clear that hook first and then look at what the save brought back. Two more tests at the
 * end compare condition lists and keys.
 */
#include "core/storage/DataSaveHelper.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "scene/OperationBase.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"
#include "story/bag/Bag.h"
#include "story/dialogue/Window_Chat.h"
#include "support/RoomTest.h"
#include "ui/UITopFloatText.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

class CompletionTest : public RoomTest {
protected:
    void Hold(std::vector<std::string> items)
    {
        // The list is captured by value because the hook runs after Hold has returned.
        beforeRoom = [items] {
            for (const std::string& item : items)
                GameDataMgr::_ChapterData->AddGoodsItem(item);
        };
    }
};

bool IsSaying(std::string_view paragraph)
{
    const auto chat = WindowManager::FindWindow<Window_Chat>();
    // A window that exists but is closed may still carry its last paragraph, so isOpen has to hold
    // as well.
    return chat && chat->isOpen && chat->ParagraphId() == paragraph;
}

TEST_F(CompletionTest, StepsRunInOrderAndTheResultIsThereAfterARestart)
{
    Hold({"M9_Item1", "M9_Item2", "M9_TinKey"});
    PlayIn("M9Workshop", [](Player& player) {
        const auto machine = FindIn<OperationBase>(player, "Machine");
        const Ref<Node> handle = player.Find("Handle");
        GameDataMgr::SaveDo("Idle");

        std::vector<std::string> seen;
        // Keeps only the first time each step is seen. The frame callback reports the same state
        // frame after frame, and without the count the list would fill with repeats.
        const auto note = [&seen](const char* step, bool happened) {
            if (happened && std::ranges::count(seen, step) == 0)
                seen.emplace_back(step);
        };
        machine->m_Complete.m_BeginCall.m_CallBackEvent.Add(Unowned([&] { note("begin", !GameBase::CanTouch()); }));
        // These notes are taken at one moment, inside the completion event, so each one states
        // what must already be true by then. Running must still be unset here, which is why
        // "conditions" comes after "saved" in the expected order.
        machine->m_Complete.m_CompleteCall.m_CallBackEvent.Add(Unowned([&] {
            note("shown", machine->GetNode().Find("Result")->IsActive());
            note("end chat", IsSaying("C9_After"));
            note("items", CountInBag("M9_Item3") == 1 && CountInBag("M9_Item1") + CountInBag("M9_Item2") == 0);
            note("saved", machine->IsComplete() && GameBase::CanTouch() && !GameDataMgr::IsDo("Running"));
        }));
        // These steps raise no event that the test hooks, so they are recognised by their traces.
        // The clip moves the handle to x = 100 and the timeline then scales it to 2; asking for
        // exactly 100 before any growth proves that the one waited for the other.
        player.AfterEachFrame(Unowned([&] {
            note("before chat", IsSaying("C9_Before"));
            note("clip", handle->AnchoredPosition().x > 0);
            note("timeline", handle->AnchoredPosition().x == 100 && handle->LocalScale().x > 1);
            note("end-before chat", IsSaying("C9_Nearly") && handle->LocalScale().x == 2);
            note("conditions", GameDataMgr::IsDo("Running") && !GameDataMgr::IsDo("Idle"));
        }));

        SelectItem(player, "M9_Item1");
        player.Tap(machine);
        Settle(player);
        EXPECT_EQ(seen, (std::vector<std::string>{"begin", "before chat", "clip", "timeline", "end-before chat",
                                                  "shown", "end chat", "items", "saved", "conditions"}));
        // The tin key was held but is no part of the operation, so it must not be taken with the
        // two items.
        EXPECT_EQ(CountInBag("M9_TinKey"), 1);
    });

    // Replaces the hook of the first run, which would otherwise hand out the items again.
    Hold({});
    Resume([](Player& player) {
        EXPECT_TRUE(player.Find("Result"));
        EXPECT_EQ(FindIn<Image>(player, "Dust")->Alpha(), 0);
        EXPECT_FLOAT_EQ(player.Find("Handle")->Angle(), 90);
        EXPECT_EQ(player.Find("Handle")->LocalScale().x, 2);
        EXPECT_TRUE(Player::FindAll("Begun").empty());
    });
}

// The process ends in the middle of a completion, as a kill would end it: nothing is settled on the way out.
TEST_F(CompletionTest, OneThatTheEndOfTheProcessCutOffIsFinishedWhenItsRoomOpens)
{
    Hold({"M9_Item1", "M9_Item2"});
    PlayIn("M9Workshop", [](Player& player) {
        SelectItem(player, "M9_Item1");
        player.Tap("Machine");
        player.WaitUntil([] { return IsSaying("C9_Before"); }, "the chat before");
        // Writes out what has been saved so far, because _Exit runs no destructors or exit
        // handlers that could do it.
        DataSaveHelper::Flush();
        std::_Exit(EXIT_SUCCESS);
    });

    Hold({});
    Resume([](Player& player) {
        // Nothing is tapped in this run: opening the room alone has to finish the machine, pay
        // M9_Item3 once and take both items.
        Settle(player);
        EXPECT_TRUE(FindIn<OperationBase>(player, "Machine")->IsComplete());
        EXPECT_TRUE(player.Find("Result"));
        EXPECT_EQ(CountInBag("M9_Item3"), 1);
        EXPECT_EQ(CountInBag("M9_Item1") + CountInBag("M9_Item2"), 0);
    });
}

TEST_F(CompletionTest, TheFirstRequirementThatFailsGivesItsTip)
{
    Hold({"M9_Item2", "M9_Item3", "M9_IronKey", "M9_TinKey"});
    PlayIn("M9Workshop", [](Player& player) {
        // The rows build on each other, since a flag stays set once it is saved. M9_IronKey gets
        // "Not yet." while only Oiled is set, and "It is busy." once Unbarred and Knocked have
        // been added.
        const struct {
            const char* flag;
            std::string item;
            const char* tip;
        } tries[]{
            {"", "", "Not yet."},
            {"Oiled", "M9_Item2", "Too soft."},
            {"", "M9_TinKey", "Close, but this isn't the one."},
            {"", "M9_IronKey", "Not yet."},
            {"Unbarred", "", "Not with bare hands."},
            {"", "M9_Item3", "Coin is no use here."},
            {"Knocked", "M9_IronKey", "It is busy."},
        };
        for (const auto& [flag, item, tip] : tries) {
            GameDataMgr::SaveDo(flag);
            // An empty item clears the selection explicitly, or the bare-handed row would still
            // hold the iron key of the row before it.
            item.empty() ? Bag::Instance->UnSelectItem() : SelectItem(player, item);
            player.Tap("Door");
            EXPECT_EQ(UITopFloatText::Instance->m_Text->GetText(), tip);
            EXPECT_FALSE(GameDataMgr::IsDo("Door"));
        }
        // Nothing is selected anew, so this tap differs from the last row only by the Answered
        // flag.
        GameDataMgr::SaveDo("Answered");
        player.Tap("Door");
        EXPECT_TRUE(GameDataMgr::IsDo("Door"));
    });
}

TEST_F(CompletionTest, AMissingItemWithholdsTheSaveButCostsNothing)
{
    Hold({"M9_Item1"});
    PlayIn("M9Workshop", [](Player& player) {
        ExpectError("当前操作不保存");
        const auto attempt = [&player] {
            SelectItem(player, "M9_Item1");
            player.Tap("Greedy");
            Settle(player);
        };
        // Two attempts in a row show that the reward is not paid again: M9_Item3 stays at 1
        // although neither attempt was saved.
        attempt();
        attempt();
        EXPECT_FALSE(GameDataMgr::IsDo("Greedy"));
        EXPECT_EQ(CountInBag("M9_Item1"), 1);
        EXPECT_EQ(CountInBag("M9_Item3"), 1);

        // As a lock leaves an item that was put into it: in the record, but not on the bar.
        GameDataMgr::_ChapterData->AddGoodsItem("M9_Item2");
        // With both items in the record the same attempt is saved, and only now are they taken.
        attempt();
        EXPECT_TRUE(GameDataMgr::IsDo("Greedy"));
        EXPECT_EQ(CountInBag("M9_Item1") + CountInBag("M9_Item2"), 0);
    });
}

TEST_F(CompletionTest, AChatThatRedirectsToAReadParagraphHoldsNothingUp)
{
    PlayIn("M9Workshop", [](Player& player) {
        GameDataMgr::SaveDo("Begun");
        GameDataMgr::SaveDo("C9_Before");
        player.Tap("Detour");
        // Checked straight after the tap, without a wait, so the completion has to end within the
        // tap itself.
        EXPECT_TRUE(GameDataMgr::IsDo("Detour"));
        EXPECT_TRUE(GameBase::CanTouch());
    });
}

TEST_F(CompletionTest, ABagPopThatIsReplacedMidwayStillPaysOutOnce)
{
    PlayIn("M9Workshop", [](Player& player) {
        PopMgr::OpenBagPop("M9_Casket");
        player.Tap("Catch");
        // If the catch were already done here, the replacement below would interrupt nothing and
        // the test would prove nothing.
        ASSERT_FALSE(GameDataMgr::IsDo("Catch"));
        // Opening another bag pop removes the casket while the completion that began in it is
        // still under way.
        PopMgr::OpenBagPop("M9_Letter");
        player.Wait(6s);
        Settle(player);
        EXPECT_TRUE(Player::FindAll("M9_Casket").empty());
        EXPECT_TRUE(GameDataMgr::IsDo("Catch"));
        EXPECT_EQ(CountInBag("M9_Item3"), 1);
    });
}

TEST_F(CompletionTest, TheTwoKindsOfListDifferOverEmptyEntries)
{
    PlayIn("M9Workshop", [](Player&) {
        GameDataMgr::SaveDo("A");
        // B is saved with a value of its own and still counts as done in the lists below.
        GameDataMgr::SaveDo("B", "2");
        EXPECT_TRUE(GameBase::IsCompleteCondition("A,,B"));
        // Entries are not trimmed: the second one is " B" with its space, which was never saved.
        // The empty entry in "A,,B" is passed over here, while LastCompleteItem takes it as unmet.
        EXPECT_FALSE(GameBase::IsCompleteCondition("A, B"));
        EXPECT_TRUE(records::LastCompleteItem{.m_LastCompletesName = "A,B"}.IsMet());
        EXPECT_FALSE(records::LastCompleteItem{.m_LastCompletesName = "A,,B"}.IsMet());
    });
}

TEST(GameBaseTest, ComparesTheStartsOfTwoKeys)
{
    using Key = std::vector<int>;
    // The third argument is how many elements to compare. The keys differ at the third, so 2 gives
    // true and 3 gives false.
    EXPECT_TRUE(GameBase::IsEquals(Key{1, 2, 3}, Key{1, 2, 4}, 2));
    EXPECT_FALSE(GameBase::IsEquals(Key{1, 2, 3}, Key{1, 2, 4}, 3));
    // A key shorter than the asked length is unequal; its missing elements are not read.
    EXPECT_FALSE(GameBase::IsEquals(Key{1}, Key{1, 2}, 2));
    EXPECT_TRUE(GameBase::IsEquals(Key{}, Key{}, 0));
}

} // namespace

} // namespace lk
