/*
 * Opens and closes pops in the M9Gallery room and checks their stacking, their shared mask and
 * what is left when they go. Open presses a room pop's own handler, ClosePop closes as the player
 * would, and Layer turns the visible children of the pop layer into a string whose order is the
 * drawing order. Bag pops go through PopMgr like the room's pops, whereas the scroll goes through
 * SpecialItemPopMgr, which keeps a stack of its own. The last test leaves a scene in disorder and
 * starts the chapter again to see that nothing carries over.
 */
#include "data/records/GameDataMgr.h"
#include "engine/render/CameraFilter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"
#include "scene/pops/SpecialItemPopMgr.h"
#include "shell/GameMgr.h"
#include "shell/SoundManager.h"
#include "support/RoomTest.h"
#include "ui/UITopFloatText.h"
#include "ui/curtains/UITransition.h"

namespace lk {

namespace {

using PopsTest = RoomTest;

// Calls the handler directly, so a pop can be opened even while another covers its button. The pop
// must lie under the Pop node of the open panel. It is returned even if it refused to open, so
// callers check the layer.
Ref<PopBase> Open(const std::string& name)
{
    const auto pop = PanelMgr::openedPanelBase->GetNode().Find("Pop/" + name)->GetComponent<PopBase>();
    pop->Btn_Open();
    return pop;
}

// What shows on the pop layer, from back to front.
std::string Layer()
{
    // Names are joined with single spaces and an empty layer gives an empty string. Hidden
    // children, such as the mask when no pop is open, are skipped.
    std::string names;
    for (const Ref<Node>& child : GameRoot::Instance->popParent->Children()) {
        if (child->IsActive())
            names += (names.empty() ? "" : " ") + child->Name();
    }
    return names;
}

void OpenScroll(Player& player)
{
    SpecialItemPopMgr::OpenBagPop("M9_Scroll");
    player.Find("M9_Scroll");
}

TEST_F(PopsTest, PopsStackBehindOneMaskAndGoBackToTheirRoom)
{
    PlayIn("M9Gallery", [](Player& player) {
        player.Tap("Cabinet");
        EXPECT_EQ(Layer(), "PopMask Outer");
        player.Tap("Drawer");
        // There is one mask, and it moves up to sit right behind the top pop. That also puts the
        // Drawer button out of reach.
        EXPECT_EQ(Layer(), "Outer PopMask Inner");
        EXPECT_FALSE(Player::FindReachable("Drawer"));
        Snapshot(player, "pops");

        ClosePop(player);
        EXPECT_EQ(Layer(), "PopMask Outer");
        ClosePop(player);
        EXPECT_EQ(Layer(), "");
        EXPECT_FALSE(GameRoot::Instance->popCloseBtn->IsActive());

        // The pop nested in Outer must not draw the mask over it.
        Open("Inner");
        const Ref<PopBase> outer = Open("Outer");
        EXPECT_EQ(Layer(), "Inner PopMask Outer");

        // Closing twice is harmless for a room's pop, which must go back to its room. The step
        // gives a destruction time to take effect, after which the Ref would test false.
        outer->Btn_Close();
        outer->Btn_Close();
        player.Step();
        EXPECT_TRUE(outer) << "closing twice destroyed a room's pop";
    });
}

TEST_F(PopsTest, TheMaskFollowsTheTopPop)
{
    PlayIn("M9Gallery", [](Player& player) {
        Open("Unmasked");
        EXPECT_EQ(GameRoot::Instance->popMask->Alpha(), 0);
        Open("Inner");
        EXPECT_EQ(GameRoot::Instance->popMask->Alpha(), 1);
        PopMgr::CloseAll();

        // Lingering stays visible after it is closed, yet no longer counts as open, so the layer
        // and IsHavePop disagree on purpose.
        Open("Lingering")->Btn_Close();
        player.Step();
        EXPECT_EQ(Layer(), "Lingering");
        EXPECT_FALSE(PopMgr::IsHavePop());
    });
}

TEST_F(PopsTest, PreconditionsZoomAndRestrictionsHaveTheirSay)
{
    PlayIn("M9Gallery", [](Player& player) {
        const Ref<Text> banner = UITopFloatText::Instance->m_Text;
        GameDataMgr::SaveDo("First");
        Open("Spent")->Btn_TouchScale();
        player.Wait(500ms);
        // On a zoomed pop the first close only ends the zoom; the second one closes the pop.
        ClosePop(player);
        EXPECT_EQ(Layer(), "PopMask Spent");
        ClosePop(player);
        player.Wait(500ms);

        GameDataMgr::SaveDo("Second");
        // Spent now refuses to open: it stays off the layer and shows its tip instead. Its scale
        // must be back at 1 after the earlier zoom.
        EXPECT_EQ(Open("Spent")->GetNode().LocalScale(), Vec3(1));
        EXPECT_EQ(Layer(), "");
        EXPECT_EQ(banner->GetText(), "There is nothing more to find here.");

        Open("Stubborn");
        // Stubborn refuses to close between Begun and Ended, so the same ClosePop fails here and
        // works once Ended is saved.
        GameDataMgr::SaveDo("Begun");
        ClosePop(player);
        EXPECT_EQ(banner->GetText(), "Not yet.");
        EXPECT_TRUE(PopMgr::IsHavePop());
        GameDataMgr::SaveDo("Ended");
        ClosePop(player);
        EXPECT_FALSE(PopMgr::IsHavePop());
    });
}

TEST_F(PopsTest, CloseAllLeavesNothingBehind)
{
    PlayIn("M9Gallery", [](Player& player) {
        // With Begun set, Stubborn would refuse an ordinary close. CloseAll has to override that,
        // and without showing the tip, as the last check confirms.
        GameDataMgr::SaveDo("Begun");
        int closings = 0;
        Open("Outer")->OnCloseCall = Unowned([&closings] { ++closings; });
        Open("Stubborn");
        Open("Chained");
        const Ref<PopBase> zoomed = Open("Inner");
        zoomed->Btn_TouchScale();
        // CloseAll strikes 100 ms into the zoom. The wait after it would reveal an animation that
        // ran on and left the scale off 1.
        player.Wait(100ms);

        PopMgr::CloseAll();
        player.Wait(500ms);
        EXPECT_EQ(Layer(), "");
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(zoomed->GetIsScale());
        EXPECT_EQ(zoomed->GetNode().LocalScale(), Vec3(1));
        EXPECT_NE(UITopFloatText::Instance->m_Text->GetText(), "Not yet.");
    });
}

TEST_F(PopsTest, ABagPopReplacesTheOneBeforeAndIsDestroyedWhenClosed)
{
    PlayIn("M9Gallery", [](Player& player) {
        // The same item twice and then another, with no frame in between, covers replacing a pop
        // by its own kind as well as by a different one.
        for (const char* item : {"M9_Casket", "M9_Casket", "M9_Letter"})
            PopMgr::OpenBagPop(item);
        player.Step(5);
        EXPECT_EQ(Layer(), "PopMask M9_Letter");
        ClosePop(player);
        player.Step();
        // ChildCount includes hidden children, which Layer leaves out, so a bag pop that was
        // merely hidden would be noticed here.
        EXPECT_EQ(GameRoot::Instance->popParent->ChildCount(), 1);
    });
}

TEST_F(PopsTest, EachPopClosesThroughItsOwnStack)
{
    PlayIn("M9Gallery", [](Player& player) {
        const Ref<PopBase> inner = Open("Inner");
        OpenScroll(player);
        ClosePop(player);
        EXPECT_FALSE(SpecialItemPopMgr::IsPop());
        EXPECT_TRUE(Player::FindAll("SpecialMask").empty());
        EXPECT_TRUE(PopMgr::IsHavePop());

        OpenScroll(player);
        // Closes the lower pop while the scroll still lies above it. The close button must stay
        // until the scroll has gone too.
        inner->Btn_Close();
        EXPECT_FALSE(PopMgr::IsHavePop());
        ClosePop(player);
        EXPECT_FALSE(GameRoot::Instance->popCloseBtn->IsActive());
    });
}

TEST_F(PopsTest, NothingOfAnAbandonedSceneReachesTheNextGame)
{
    PlayIn("M9Gallery", [this](Player& player) {
        // The reference is used again after the return to the title, so the test relies on the
        // same GameRoot serving both games.
        const GameRoot& root = *GameRoot::Instance;
        player.Wait(3s);
        root.m_Light_Water->SetEnabled(true);
        Snapshot(player, "light-water");
        root.m_Light_Water->SetEnabled(false);
        GameBase::ShowEvilWall(false);
        player.Wait(1s);
        Snapshot(player, "evil-wall");
        GameBase::SetGray(true);
        GameBase::SetShake(1);
        player.Wait(100ms);
        Snapshot(player, "gray-glitch");
        GameBase::PlayEffect2("Knock");
        player.WaitUntil(SoundManager::Effect2IsPlay, "the looping effect");
        Open("Lingering");
        OpenScroll(player);
        GameBase::HideUI();
        // Touch and UI touch are both left blocked, so the title has to lift the block itself or
        // nothing there could be pressed.
        GameBase::SetCanTouch(false);
        GameBase::SetCanUITouch(false);

        GameMgr::BackToStart();
        player.WaitUntil([] { return !UITransition::IsPlay(); }, "the title");
        EXPECT_FALSE(SpecialItemPopMgr::IsPop());
        EXPECT_TRUE(GameBase::CanUITouch());
        EXPECT_FALSE(SoundManager::Effect2IsPlay());

        StartChapter(player, "M9Gallery");
        Settle(player);
        EXPECT_EQ(Layer(), "");
        EXPECT_TRUE(root.m_Arrows->IsActive());
        EXPECT_FALSE(root.m_Gray->IsEnabled() || root.m_NewGlitch3->IsEnabled() || root.m_Shield->IsEnabled());
        EXPECT_EQ(root.m_MistImage->Alpha(), 0);
    });
}

} // namespace

} // namespace lk
