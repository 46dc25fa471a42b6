/*
 * Checks what graphics produce: the area of an image's mesh, the draw lists of whole canvases, the
 * size of glyphs in the atlas and the text shown while it is being typed out. Meshes and draw
 * lists are compared as data, so no window is needed. Painting matters to the glyph test, since
 * that is where the pixel scale is passed in.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Mesh.h"
#include "engine/ui/graphics/Text.h"
#include "support/CanvasFixture.h"

namespace lk {
namespace {

class GraphicsTest : public CanvasFixture {
protected:
    // Adds up the triangles' areas, each half the determinant of two of its edges. The absolute
    // value makes winding irrelevant, and overlapping triangles count twice, so both gaps and
    // overlaps change the sum.
    static float AreaOf(const Mesh& mesh)
    {
        float area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices.at(mesh.indices.at(i + k)).position; };
            area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
        }
        return area;
    }

    static DrawList Painted(float pixelsPerUnit = 1)
    {
        DrawList list;
        PaintCanvases(list, pixelsPerUnit);
        return list;
    }
};

TEST_F(GraphicsTest, AnImageCoversItsShareHoweverItIsCut)
{
    const Ref<Image> image = Add("Image", {0, 0}, {100, 10});
    // The borders of 8 above and below need 16, more than the image's height of 10, so the cutting
    // has to cope with borders that do not fit.
    image->SetSprite(std::make_shared<Sprite>(Sprite{"frame", nullptr, {30, 30}, {8, 8, 8, 8}}));
    for (const bool tiled : {false, true}) {
        for (const auto direction : {FillDirection::Left, FillDirection::Up, FillDirection::Clockwise}) {
            for (const float amount : {0.f, 0.375f, 1.f}) {
                image->SetTiled(tiled);
                image->SetFillDirection(direction);
                image->SetFillAmount(amount);
                // The full image is 100 by 10, so an amount of 0.375 must leave 375, whichever way
                // it is filled and whether or not it is tiled.
                EXPECT_NEAR(AreaOf(image->GetMesh()), 1000 * amount, 0.1f);
            }
        }
    }
}

TEST_F(GraphicsTest, AStillSceneIsPaintedAlikeAndEveryChangeShows)
{
    const Ref<Text> text = Add<Text>("Text", {0, 0}, {200, 100});
    text->SetText("骨 bone");
    // The changes pile up on the same text, so their order matters: the one that disables it comes
    // last, as later ones could not show.
    const std::function<void()> changes[] = {
        [&] { text->SetText("骨 bones"); },
        [&] { text->SetColor({1, 0, 0, 1}); },
        [&] { text->GetNode().SetSize({60, 100}); },
        [&] { Font::SetLanguage("ja"); },
        [&] { m_Root->AddComponent<CanvasGroup>()->SetAlpha(0.5f); },
        [&] { text->SetEnabled(false); },
    };
    for (const auto& change : changes) {
        const DrawList before = Painted();
        player.Step();
        EXPECT_TRUE(Painted() == before);
        // No step follows the change, so painting itself has to pick it up.
        change();
        EXPECT_FALSE(Painted() == before);
    }
}

TEST_F(GraphicsTest, GlyphsAreRasterisedForTheWindowAndKeepTheirSize)
{
    const Ref<Text> text = Add<Text>("Text", {0, 0}, {200, 100});
    text->SetText("国");
    // Paints first, because the mesh depends on the scale last painted at. The result is the
    // glyph's width on the canvas and its width in the atlas.
    const auto measure = [&](float pixelsPerUnit) {
        Painted(pixelsPerUnit);
        const std::vector<Vertex>& quad = text->GetMesh().vertices;
        return Vec2(quad.at(1).position.x - quad.at(0).position.x, quad.at(1).uv.x - quad.at(0).uv.x);
    };
    // At three times the scale the glyph keeps its width on the canvas and takes three times as
    // much of the atlas. The 15 percent of slack allows for rounding to whole pixels.
    const Vec2 growth = measure(3) / measure(1);
    EXPECT_NEAR(growth.x, 1, 0.15f);
    EXPECT_NEAR(growth.y, 3, 0.45f);
}

TEST_F(GraphicsTest, TypingNeverShowsHalfATag)
{
    const Ref<Text> text = Add<Text>("Text", {0, 0}, {200, 100});
    tween::Type(text, "灯<color=#ff0000>笼灭</color>了", 1s).SetEase(Ease::Linear);
    // Thirty steps are half of the second, so two of the four visible characters show, and the
    // open colour tag is closed after them.
    player.Step(30);
    EXPECT_EQ(text->GetText(), "灯<color=#ff0000>笼</color>");
    tween::Complete(text);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 4 * 28);

    // With Scramble a random letter or digit stands in for a character until its turn comes. Forty
    // more steps outlast the 500 ms.
    tween::Type(text, "✓", 500ms, Scramble::Yes);
    player.Step();
    EXPECT_THAT(text->GetText(), testing::MatchesRegex("[A-Za-z0-9]"));
    player.Step(40);
    EXPECT_EQ(text->GetText(), "✓");
}

} // namespace
} // namespace lk
