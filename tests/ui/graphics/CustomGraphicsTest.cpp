/*
 * Checks the project's own graphics on a bare canvas, without a scene: which of them a pointer
 * hits, how texts are fitted and laid out, and how a circle is coloured. Each case adds its
 * graphics, changes a property and then reads the mesh, the layout or the hit at once. No frames
 * are stepped here, so a change has to show at the next read.
 */
#include "engine/input/Pointer.h"
#include "engine/ui/graphics/Mesh.h"
#include "support/CanvasFixture.h"
#include "ui/graphics/VerticalText.h"
#include "ui/graphics/ZrCircleImage.h"
#include "ui/graphics/ZrGraphicRaycaster.h"
#include "ui/graphics/ZrImage.h"
#include "ui/graphics/ZrImageBox.h"
#include "ui/graphics/ZrShrinkText.h"

namespace lk {
namespace {

using CustomGraphicsTest = CanvasFixture;

// Image is added after Box and covers it fully, so Box is reported only while Image is no target.
TEST_F(CustomGraphicsTest, OnlyTheTopmostTargetOfTheCanvasIsReported)
{
    const Ref<Node> layer = Node::Create("Layer");
    MakeLayer<ZrGraphicRaycaster>(layer);
    const Ref<ZrImageBox> box = Add<ZrImageBox>("Box", {}, {100, 100}, layer);
    const Ref<ZrImage> image = Add<ZrImage>("Image", {}, {100, 100}, layer);
    // The target flag is changed while the image is off, and must still hold once it is on again.
    image->SetActive(false);
    image->SetRaycastTarget(false);
    image->SetActive(true);
    EXPECT_EQ(Pointer::HitAt(kMiddle)->Name(), "Box");
    // The box draws nothing, yet it was hit: it is there to catch the pointer.
    EXPECT_TRUE(box->GetMesh().vertices.empty());

    image->SetRaycastTarget(true);
    EXPECT_EQ(Pointer::HitAt(kMiddle)->Name(), "Image");
    // Both graphics lie under the point, but the raycaster hands on just the top one.
    EXPECT_EQ(Pointer::RaycastAll(kMiddle).size(), 1u);
}

TEST_F(CustomGraphicsTest, ZrTextKeepsTheBestFitItWokeWithAndZrShrinkTextDoesNot)
{
    // With the root off, the texts get their words and best fit before they wake, and waking is
    // when ZrText takes note of the setting.
    m_Root->SetActive(false);
    const Ref<ZrText> kept = Add<ZrText>("Kept", {}, {100, 30});
    const Ref<ZrText> live = Add<ZrShrinkText>("Live", {}, {100, 30});
    for (const Ref<ZrText>& text : {kept, live}) {
        text->SetText("一二三四五");
        text->SetBestFit(true);
    }
    m_Root->SetActive(true);
    // Five full-width characters at size 20 fill the width of 100 exactly.
    EXPECT_EQ(live->Layout().fontSize, 20);

    kept->SetBestFit(false);
    live->SetBestFit(false);
    // With best fit cleared on both, the kept one still fits its line, while the live one returns
    // to its own size and wraps.
    EXPECT_EQ(kept->VisibleLines(), 1);
    EXPECT_EQ(live->VisibleLines(), 2);
}

TEST_F(CustomGraphicsTest, VerticalTextRunsDownAndThenToTheRight)
{
    const Ref<Text> text = Add<VerticalText>("Text", {}, {200, 200});
    text->SetText("国国\n国国");
    // Each glyph has four vertices, so glyph 2 starts at vertex 8. The line break takes no glyph:
    // glyph 2 is the first of the second column.
    const auto corner = [&](size_t glyph) { return text->GetMesh().vertices.at(glyph * 4).position; };
    EXPECT_TRUE(IsNear(corner(1) - corner(0), {0, -28}, 1));
    EXPECT_TRUE(IsNear(corner(2) - corner(0), {36, 0}, 1));
}

TEST_F(CustomGraphicsTest, ACircleColoursItsShare)
{
    const Ref<ZrCircleImage> circle = Add<ZrCircleImage>("Circle", {}, {100, 100});
    // The centre's red runs from 60 to 255 with the share: at one half, 60 + 97.5 rounds to 158.
    // The white counts fit a rim of 50 steps, which has 51 ends; half of it is 25 steps with 26
    // ends.
    for (const auto& [share, white, centre] : {std::tuple(0.f, 0, 60), {0.5f, 26, 158}, {1.f, 51, 255}}) {
        circle->SetShowPercent(share);
        const std::span<const Vertex> vertices = circle->GetMesh().vertices;
        // Vertex 0 is the centre, which has a colour of its own, so the count leaves it out.
        EXPECT_EQ(std::ranges::count(vertices.subspan(1), Rgba8{}, &Vertex::color), white);
        EXPECT_EQ(vertices[0].color.r, centre);
    }
}

TEST_F(CustomGraphicsTest, AnAccurateCircleIsHitOnItsCentreRowAndNotInTheCorners)
{
    const Ref<ZrCircleImage> circle = Add<ZrCircleImage>("Circle", {}, {100, 100});
    // The point is 45 to the side and 45 up, about 64 from the centre: inside the square of
    // half-width 50, but outside the circle.
    EXPECT_TRUE(Pointer::HitAt(kMiddle + 45.f));
    circle->SetAccurateRaycast(true);
    EXPECT_FALSE(Pointer::HitAt(kMiddle + 45.f));
    EXPECT_TRUE(circle->HitTest({0, 0}));
    // This point is level with a corner of the outline, where a test that counts crossed edges
    // could easily count one twice.
    EXPECT_TRUE(circle->HitTest({0, circle->GetMesh().vertices.at(5).position.y}));
}

} // namespace
} // namespace lk
