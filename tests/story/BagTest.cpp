/*
 * Plays the bag in the attic room: gaining, showing, selecting, using, merging and deleting items,
 * with the pops that introduce new ones. The bar on screen and the item list in the chapter's
 * record are separate, and the tests compare both because they may differ for a while. Starting
 * items are written to the record by a hook that must be set before the room is entered. Where a
 * result has to outlast the session, a second one is begun with Resume or Play and reads it back
 * from the save.
 */
#include "StoryTest.h"

#include "engine/ui/graphics/Image.h"
#include "scene/pops/PopMgr.h"
#include "story/bag/Bag.h"
#include "story/bag/BagItemInfoPop.h"
#include "story/hud/Window_Main.h"

namespace lk {
namespace {

using Ids = std::vector<std::string>;

class BagTest : public StoryTest {
protected:
    // Only stores the hook, so it must be called before InAttic. The list is captured by value
    // because the hook runs after this call has returned.
    void StartWith(Ids items)
    {
        beforeRoom = [items] {
            for (const std::string& id : items)
                GameDataMgr::_ChapterData->AddGoodsItem(id);
        };
    }

    // What the record holds, which can still include an item that has left the bar.
    static const Ids& Saved() { return GameDataMgr::_ChapterData->GetGoodsItems(); }

    // From left to right; a slot that shows no icon is "".
    static Ids Bar()
    {
        Ids shown;
        // An icon that is on in a slot that counts as empty gives "?", which matches no expected
        // list, so such a mismatch fails the comparison.
        for (const Ref<BagItem>& slot : Bag::Instance->GetNode().GetComponentsInChildren<BagItem>())
            shown.push_back(slot->Icon()->IsEnabled() ? (slot->IsEmpty() ? "?" : slot->Id()) : "");
        return shown;
    }

    // Places count from 0 in the order of the slots, and at() throws if there is no such slot.
    static void TapSlot(Player& player, int place)
    {
        player.Tap(Bag::Instance->GetNode().GetComponentsInChildren<BagItem>().at(place));
    }
};

TEST_F(BagTest, ItemsGainedWhileAPopIsUpAllArriveInTurn)
{
    InAttic([](Player& player) {
        // The first pop holds up the rest, so the calls below arrive while items are still
        // waiting. The empty list must not stall the queue, and M9_Item3 comes without a pop.
        Bag::Instance->GetItems({"M9_Item1", "M9_Item2", "M9_Print"}, true);
        Bag::Instance->GetItems({}, true);
        Bag::Instance->GetItems({"M9_Item3"}, false);
        // M9_Print is deleted while its own pop is still waiting. That pop must then be left out,
        // so only Key and Cloth are put away below.
        EXPECT_TRUE(Bag::Instance->DeleteItem("M9_Print", true));
        for (const char* name : {"Key", "Cloth"}) {
            WaitFor(player, name);
            player.Tap("PutAway");
        }
        player.Wait(1s);
        EXPECT_EQ(Bar(), (Ids{"M9_Item1", "M9_Item2", "M9_Item3", "", ""}));
        // The touches held back for the pops must be given back after the last one.
        EXPECT_TRUE(GameBase::CanTouch());
    });
    Resume([](Player&) { EXPECT_EQ(Bar(), (Ids{"M9_Item1", "M9_Item2", "M9_Item3", "", ""})); });
}

// Quitting with the first pop up must not cost the player the pops of either item.
TEST_F(BagTest, PopsThatWereNotClosedComeAgainAfterARestart)
{
    InAttic([](Player& player) {
        Bag::Instance->GetItems({"M9_Item1", "M9_Item2"}, true);
        // The session ends with the first pop open and the second not yet shown, so neither has
        // been closed.
        WaitFor(player, "Key");
    });
    // Not Resume, which would put the pops away itself.
    Play([this](Player& player) {
        StartChapter(player, "");
        for (const char* name : {"Key", "Cloth"}) {
            WaitFor(player, name);
            player.Tap("PutAway");
        }
        player.Wait(1s);
        EXPECT_FALSE(Bag::Instance->ItemInfoPop()->IsOpen());
    });
    // Once closed, the pops must not come a third time, while the items themselves stay.
    Resume([](Player& player) {
        player.Wait(1s);
        EXPECT_FALSE(Bag::Instance->ItemInfoPop()->IsOpen());
        EXPECT_EQ(Bar(), (Ids{"M9_Item1", "M9_Item2", "", "", ""}));
    });
}

TEST_F(BagTest, TheBarGrowsScrollsAndClosesItsGaps)
{
    // Six items and the lantern make seven, more than the five slots an emptier bar shows. Place 6
    // is therefore the last one, and the drag brings place 0 back into reach.
    StartWith({"M9_Item1", "M9_Item2", "M9_Item3", "M9_Item3", "M9_Item3", "M9_Item3"});
    InAttic([](Player& player) {
        Bag& bag = *Bag::Instance;
        bag.GetItems({"M9_Lantern"}, false);
        player.Wait(1s);
        TapSlot(player, 6);
        EXPECT_TRUE(bag.ItemIsSelect("M9_Lantern"));
        Snapshot(player, "bag");
        player.Drag(Vec2(100, 60), Vec2(500, 60));
        TapSlot(player, 0);
        EXPECT_TRUE(bag.ItemIsSelect("M9_Item1"));

        // Seven less these four leaves M9_Item2, one M9_Item3 and the lantern. The selected
        // M9_Item1 is among those deleted, so the selection has to go with it.
        for (const char* id : {"M9_Item1", "M9_Item3", "M9_Item3", "M9_Item3"})
            bag.DeleteItem(id, true);
        EXPECT_FALSE(bag.IsSelectItem());
        bag.GetItem("M9_Print", false);
        // Four items are padded with one empty slot, since the bar does not shrink below five.
        EXPECT_EQ(Bar(), (Ids{"M9_Item2", "M9_Item3", "M9_Lantern", "M9_Print", ""}));

        bag.GetItems({"M9_Frame"}, false);
        // The frame is deleted only five steps after it was gained. The wait that follows gives
        // anything still under way the time to put its icon back, which must not happen.
        player.Step(5);
        bag.DeleteItem("M9_Frame", true);
        player.Wait(1s);
        EXPECT_EQ(Bar().back(), "");
    });
}

TEST_F(BagTest, AnItemPutIntoALockCanStillBeDeleted)
{
    StartWith({"M9_Item1"});
    InAttic([](Player& player) {
        TapSlot(player, 0);
        // Using the item takes it off the bar but leaves it in the record. DeleteItem must
        // therefore find it there, and returns false only once it is gone from the record too.
        Bag::Instance->UseItem(true);
        EXPECT_EQ(Bag::Instance->NowItemNum(), 0);
        EXPECT_EQ(Saved(), Ids{"M9_Item1"});
        EXPECT_TRUE(Bag::Instance->DeleteItem("M9_Item1", true));
        EXPECT_FALSE(Bag::Instance->DeleteItem("M9_Item1", true));
    });
}

TEST_F(BagTest, AMergeTakesOneItemForEachIngredient)
{
    StartWith({"M9_Frame", "M9_Item3", "M9_Item3", "M9_Item2"});
    InAttic([](Player& player) {
        // Places 0 to 2 are the frame and two M9_Item3, which is no recipe. Emptying the third
        // place and tapping slot 3 makes it frame, M9_Item3 and M9_Item2.
        for (const int place : {0, 1, 2})
            TapSlot(player, place);
        player.Tap("Combine");
        WaitFor(player, "Something is wrong or missing.");

        player.Tap("Third/Icon");
        TapSlot(player, 3);
        Snapshot(player, "merge");
        player.Tap("Combine");
        player.Wait(1s);
        Snapshot(player, "merge_result");
        // The result is on show, but the four ingredients are still in the record. The exchange is
        // made when the result is taken.
        EXPECT_EQ(Saved().size(), 4);

        player.Tap("TakeResult");
        player.Find("Cursor");
        EXPECT_TRUE(Shows("A moth."));
        Snapshot(player, "narration");
        player.Tap("ChatArea");
        for (const char* name : {"Red Lantern", "Key"}) {
            WaitFor(player, name);
            player.Tap("PutAway");
        }
    });
    // The hook would otherwise add the four starting items again and spoil the comparison with the
    // save.
    beforeRoom = [] {};
    Resume([](Player&) {
        // One of the two M9_Item3 is left, because the recipe names it once. M9_Item1 comes after
        // the lantern, as its pop does.
        EXPECT_EQ(Saved(), (Ids{"M9_Item3", "M9_Lantern", "M9_Item1"}));
        EXPECT_TRUE(GameDataMgr::IsDo("compound_M9_Lantern"));
    });
}

TEST_F(BagTest, ARecipeOfTwoAlikeTakesBothAndHoldsOnceItIsChecked)
{
    StartWith({"M9_Loom", "M9_Item3", "M9_Item3", "M9_Frame"});
    InAttic([](Player& player) {
        // The loom and a single M9_Item3 are not enough, so no result may appear until the second
        // one is added.
        for (const int place : {0, 1})
            TapSlot(player, place);
        player.Tap("Combine");
        EXPECT_TRUE(Player::FindAll("TakeResult").empty());
        TapSlot(player, 2);
        player.Tap("Combine");
        // The click is called directly, so it reaches the item even if touches are blocked. The
        // frame must not join a merge that is already being checked, and it is still in the record
        // at the end.
        Bag::Instance->GetItemByID("M9_Frame")->Btn_ItemClick();
        player.Wait(1s);
        player.Tap("TakeResult");
        EXPECT_EQ(Saved(), (Ids{"M9_Frame", "M9_Print"}));
        EXPECT_TRUE(Player::FindAll("MergePop").empty());
    });
}

TEST_F(BagTest, ARebuildClosesThePopsAndSkipsUnknownItems)
{
    StartWith({"M9_Frame"});
    InAttic([](Player& player) {
        TapSlot(player, 0);
        Bag::Instance->GetItems({"M9_Item1", "M9_Item2"}, true);
        // Written straight to the record, so that the rebuild meets an id no item has. It is
        // logged and left out: four ids are recorded, but NowItemNum is 3.
        GameDataMgr::_ChapterData->AddGoodsItem("M9_Gone");
        ExpectError("没有道具[M9_Gone]");
        Window_Main::m_Instance->InitBagInfo();
        player.Step();
        EXPECT_EQ(Bar(), (Ids{"M9_Frame", "M9_Item1", "M9_Item2", "", ""}));
        EXPECT_EQ(Bag::Instance->NowItemNum(), 3);
        // The two new items have not been shown yet, so their pops come again.
        for (const char* name : {"Key", "Cloth"}) {
            WaitFor(player, name);
            player.Tap("PutAway");
        }
        player.Step();
        // The trunk can be reached only if no pop or mask is left over the room.
        EXPECT_TRUE(Player::FindReachable("Trunk"));
    });
}

TEST_F(BagTest, CloseUpsAndBigPicturesUnselectTheirItemWhenTheyClose)
{
    StartWith({"M9_Item4", "M9_Print"});
    InAttic([](Player& player) {
        // A tap on either item both selects it and opens its view. Closing the view must end the
        // selection, or the item would stay in hand.
        TapSlot(player, 0);
        EXPECT_TRUE(PopMgr::IsHavePop());
        ClosePop(player);
        EXPECT_FALSE(Bag::Instance->IsSelectItem());

        TapSlot(player, 1);
        EXPECT_EQ(player.Find("BigPicture/Picture")->Size(), Vec2(400, 500));
        player.Tap("BigPictureMask");
        EXPECT_FALSE(Bag::Instance->IsSelectItem());
        EXPECT_TRUE(Player::FindReachable("Trunk"));
    });
}

TEST_F(BagTest, TheIconFollowsTheLeadingRulesThatHold)
{
    InAttic([](Player&) {
        const Ref<BagItem> slot = Bag::Instance->GetItem("M9_Lantern", false);
        // The flags add up from one round to the next: B, then A and B, then A, B and C. B alone
        // changes nothing, because a rule counts only if those before it hold.
        for (const auto& [flag, icon] : {std::pair{"B", "M9_Lantern"}, {"A", "M9_Frame"}, {"C", "M9_Item1"}}) {
            GameDataMgr::SaveDo(flag);
            Bag::Instance->RefreshIcon();
            EXPECT_EQ(slot->IconSprite()->name, icon);
        }
    });
}

TEST_F(BagTest, AnItemsTipIsSoldOnceAndOnlyIfItHasOne)
{
    // Set before the room opens, so the price can be read off at the end: 3 gold less one tip is
    // 2.
    beforeRoom = [] { UseGold(3); };
    InAttic([](Player& player) {
        Bag::Instance->GetItems({"M9_Print", "M9_Lantern"}, true);
        // This is the pop of M9_Print, which has no tip to sell. The button first appears with the
        // lantern's pop.
        EXPECT_TRUE(Player::FindAll("BuyItemTip").empty());
        player.Tap("PutAway");
        player.Wait(1s);
        Snapshot(player, "item");
        player.Tap("BuyItemTip");
        player.Tap("DialogYes");
        EXPECT_TRUE(Shows("Take it where it is darkest."));
        // The tip that was bought stays on show, but its button is gone, so it cannot be paid for
        // twice.
        EXPECT_TRUE(Player::FindAll("BuyItemTip").empty());
        EXPECT_EQ(Gold(), 2);
    });
}

} // namespace
} // namespace lk
