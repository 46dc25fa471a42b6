/*
 * Sends pointer input to small canvases and checks which nodes are hit and which handlers hear of
 * it. The test components append their events to one shared string, so the order between different
 * nodes can be compared as text. Positions count from the middle of the canvas. The last test asks
 * PointerTargets where a node could still be tapped.
 */
#include "engine/input/Pointer.h"

#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/controls/Button.h"
#include "support/CanvasFixture.h"

namespace lk {
namespace {

// Shared by the components of a test. Heard empties it while reading, so a comparison covers just
// what came since the last one.
std::string g_Heard;

class Tappable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { g_Heard += Name() + ".down "; }
    void OnPointerUp(const PointerEvent&) override { g_Heard += Name() + ".up "; }
    void OnPointerClick(const PointerEvent&) override { g_Heard += Name() + ".click "; }
};

class Draggable : public Component, public DragHandler {
    void OnBeginDrag(const PointerEvent&) override { g_Heard += Name() + ".begin "; }
    void OnDrag(const PointerEvent& event) override { g_Heard += fmt::format("{}.drag({}) ", Name(), event.delta.x); }
    void OnEndDrag(const PointerEvent&) override { g_Heard += Name() + ".end "; }
};

class PointerTest : public CanvasFixture {
protected:
    static std::string Heard() { return std::exchange(g_Heard, {}); }

    // Joins the names from front to back, which can be read back because the nodes tested have
    // names of one letter.
    static std::string HitsAt(Vec2 at)
    {
        std::string names;
        for (const PointerHit& hit : Pointer::RaycastAll(kMiddle + at))
            names += hit.node->Name();
        return names;
    }

    Ref<Node> m_A = Add("A", {0, 0}, {200, 200});
};

TEST_F(PointerTest, HitsComeFrontToBackByCameraOrderAndHierarchy)
{
    const Ref<Node> b = Add("B", {0, 0}, {100, 100}, m_A);
    Add("C", {0, 0}, {100, 100})->SetAlpha(0);
    // C is hit although its alpha is 0. It comes after A and so lies in front, and B lies in front
    // of its parent.
    EXPECT_EQ(HitsAt({0, 0}), "CBA");
    EXPECT_EQ(HitsAt({60, 0}), "A");

    // A canvas of its own lifts B out of the order of its parent, above C at first and behind A
    // with order -1.
    const Ref<Canvas> nested = MakeLayer(b);
    EXPECT_EQ(HitsAt({0, 0}), "BCA");
    nested->SetOrder(-1);
    EXPECT_EQ(HitsAt({0, 0}), "CAB");

    const Ref<Node> world = Node::Create("World");
    const Ref<Canvas> seen = MakeLayer(world);
    // Even an order of 100 does not bring a canvas with a camera in front of the overlays.
    seen->SetOrder(100);
    seen->SetCamera(Node::Create("Camera")->AddComponent<Camera>());
    Add("D", {0, 0}, {100, 100}, world);
    EXPECT_EQ(HitsAt({0, 0}), "CABD") << "overlays lie in front of every camera";

    seen->GetCamera()->GetNode().SetWorldPosition({0.5f, 0, 0});
    // The camera moved half a world unit to the right, so D appears 284 units to the left, at 568
    // units to a world unit.
    EXPECT_EQ(HitsAt({-284, 0}), "D") << "the canvas stays when its camera moves";
}

TEST_F(PointerTest, GroupsMasksAndClearPixelsLetThePointerThrough)
{
    const Ref<Image> b = Add("B", {100, 0}, {100, 100}, m_A);
    b->GetNode().SetLocalScale({-1, 1, 0});
    // B reaches from 50 to 150 while A ends at 100, so this point lies on B outside its parent.
    // The mask on A then cuts it off.
    EXPECT_EQ(HitsAt({120, 0}), "B");
    m_A->AddComponent<RectMask>();
    EXPECT_EQ(HitsAt({120, 0}), "");

    const auto leftHalf = Texture::Create(2, 1);
    leftHalf->SetTexel(0, 0, {});
    b->SetSprite(std::make_shared<Sprite>(Sprite{"half", leftHalf, {2, 1}}));
    // Without a threshold, clear pixels are hit like any others.
    EXPECT_EQ(HitsAt({80, 0}), "BA");
    b->SetAlphaHitThreshold(0.5f);
    EXPECT_EQ(HitsAt({80, 0}), "A") << "mirrored, its clear half is on the left";

    const auto group = m_A->AddComponent<CanvasGroup>();
    // An invisible group still catches the pointer; SetBlocksRaycasts is what lets it through.
    group->SetAlpha(0);
    EXPECT_EQ(HitsAt({0, 0}), "A");
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt({0, 0}), "");
}

TEST_F(PointerTest, ATapClimbsToTheHandlerAndMustEndOnIt)
{
    m_A->AddComponent<Tappable>();
    Add("Child", {0, 0}, {50, 50}, m_A);

    Press({0, 0});
    // The release at 80 is off the child, which ends at 25, but still on A. The handler found for
    // the press counts here, not the node that was hit.
    Release({80, 0});
    EXPECT_EQ(Heard(), "A.down A.up A.click ");

    Press({0, 0});
    // Outside A the press is still let go, but gives no click.
    Release({150, 0});
    EXPECT_EQ(Heard(), "A.down A.up ");

    Press({0, 0});
    // A node destroyed while pressed hears nothing more.
    m_A->DestroyNow();
    Release({0, 0});
    EXPECT_EQ(Heard(), "A.down ");
}

TEST_F(PointerTest, ADragMergesMotionReplacesTheClickAndOutlastsABlocker)
{
    m_A->AddComponent<Tappable>();
    m_A->AddComponent<Draggable>();

    Press({0, 0});
    // Five units are too few to begin a drag, and nothing is reported yet.
    Move({5, 0});
    EXPECT_EQ(Heard(), "A.down ");

    // Both moves fall into one frame and give one drag. Its 30 units count from the press at 0, so
    // the five held back before are included.
    Input::PushPointerMove(kMiddle + Vec2(20, 0));
    Move({30, 0});
    player.Step();
    EXPECT_EQ(Heard(), "A.begin A.drag(30) ");

    // The blocker covers the whole canvas, yet the drag stays with A and gets the 10 units from 30
    // to 40. After a drag, the release gives no click.
    Add("Blocker", {0, 0}, {640, 1136});
    Release({40, 0});
    EXPECT_EQ(Heard(), "A.drag(10) A.up A.end ");
}

TEST_F(PointerTest, AnAncestorThatDragsTakesThePressAway)
{
    m_A->AddComponent<Draggable>();
    Add("B", {0, 0}, {100, 100}, m_A)->GetNode().AddComponent<Tappable>();
    Press({0, 0});
    Move({20, 0});
    Release({20, 0});
    // B is let go as soon as A begins to drag and before the first motion is reported, so the
    // later release cannot click it.
    EXPECT_EQ(Heard(), "B.down A.begin B.up A.drag(20) A.end ");
}

TEST_F(PointerTest, QuickTapsEachGetAFrame)
{
    m_A->AddComponent<Tappable>();
    // Both taps are queued before a frame has run. One frame then handles one tap, and the touch
    // still counts in the frame in which it ends.
    for (int tap = 0; tap < 2; ++tap) {
        Input::PushPointerDown(kMiddle);
        Input::PushPointerUp(kMiddle);
    }
    for (int tap = 0; tap < 2; ++tap) {
        player.Step();
        EXPECT_EQ(Heard(), "A.down A.up A.click ");
        EXPECT_TRUE(Input::PointerPressed() && Input::TouchCount() == 1);
    }
    player.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(PointerTest, ASpotIsFoundOnWhatIsLeftUncovered)
{
    const Ref<Button> button = m_A->AddComponent<Button>();
    // The cover reaches from -130 to 70, which leaves a strip of A from 70 to 100 for the spot.
    const Ref<Node> cover = Add("Cover", {-30, 0}, {200, 300});
    EXPECT_EQ(PointerTargets::TapTargetAt(PointerTargets::FindSpot(m_A).value()), m_A);
    cover->SetAnchoredPosition({0, 0});
    EXPECT_FALSE(PointerTargets::FindSpot(m_A));

    // The fully covered button is still listed, since All does not ask whether a target can be
    // reached. A button that is not interactable drops out.
    EXPECT_EQ(PointerTargets::All().size(), 1u);
    button->SetInteractable(false);
    EXPECT_TRUE(PointerTargets::All().empty());
}

} // namespace
} // namespace lk
