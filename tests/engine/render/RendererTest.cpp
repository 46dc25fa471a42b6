/*
 * Draws small scenes off screen and compares single pixels with the expected colours, from plain
 * textures through masks and shaders to camera filters. Tests at the list level fill m_List and
 * call Capture, which also empties it for the next frame; the last two tests build nodes and move
 * time with Frame::Step. Row 0 is the bottom of a picture throughout. Expected colours are exact
 * unless a test allows a tolerance.
 */
#include "Drawing.h"
#include "engine/base/Files.h"
#include "engine/base/Logging.h"
#include "engine/render/CameraFilter.h"
#include "engine/render/Material.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ShineSweep.h"
#include "engine/window/Offscreen.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

constexpr Rect kScreen{{0, 0}, {200, 200}};

// Red below, blue above.
Bitmap TwoBands(glm::ivec2 size)
{
    Bitmap bitmap(size, kRedPixel);
    // Rows lie one after another from the bottom, so everything from the start of the middle row
    // to the end of the pixels is the upper half.
    std::fill(&bitmap.At(0, size.y / 2), &bitmap.At(0, 0) + bitmap.pixels.size(), kBluePixel);
    return bitmap;
}

// Encodes by way of a file, since SavePng writes to a path. The result owns its bytes and does not
// need the folder afterwards.
SharedBytes Png(const Bitmap& bitmap)
{
    const TempFolder folder;
    bitmap.SavePng(folder / "picture.png");
    return SharedBytes::Own(ReadWholeFile(folder / "picture.png").value());
}

class Drawing : public EngineTest {
protected:
    Drawing() { m_List.Reset(kScreen.Size()); }

    Bitmap Capture()
    {
        Bitmap picture = m_Offscreen.Capture(m_List);
        // Without this, the next capture in the same test would draw the old rectangles again
        // underneath the new ones.
        m_List.Reset(kScreen.Size());
        return picture;
    }

    // Each test gets a new fixture, but all captures within one test share this object, so what
    // one frame leaves in graphics memory is there for the next.
    Offscreen m_Offscreen;
    DrawList m_List;
};

TEST_F(Drawing, ACompressedPictureIsWholeAndUprightInItsFirstFrame)
{
    const auto texture = Texture::FromEncoded("bands", {512, 1024}, Png(TwoBands({512, 1024})));
    AddRect(m_List, kScreen, {.texture = texture.get()});
    const Bitmap shot = Capture();

    // The 1024 rows shrink to 200, which puts the border between rows 99 and 100. An upside-down
    // picture would swap the colours.
    EXPECT_EQ(shot.At(0, 0), kRedPixel);
    EXPECT_EQ(shot.At(199, 99), kRedPixel);
    EXPECT_EQ(shot.At(0, 100), kBluePixel);
    EXPECT_EQ(shot.At(199, 199), kBluePixel);
    // Coordinates outside the picture take the nearest edge pixel. Wrapping round would give row
    // 1019, which is blue.
    EXPECT_EQ(texture->GetTexel(-5, -5), kRedPixel);
    // A texture made from encoded bytes cannot be written to.
    EXPECT_THROW(texture->SetTexel(0, 0, {}), std::logic_error);
}

TEST_F(Drawing, ADamagedPictureCostsOneErrorLine)
{
    ExpectError("\"torn\" is damaged");
    int errors = 0;
    const LogListener listener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    SharedBytes cutShort = Png(TwoBands({64, 64}));
    // Only the view gets shorter; the owner still holds the whole file. 60 bytes end before the
    // picture does.
    cutShort.bytes = cutShort.bytes.first(60);
    const auto texture = Texture::FromEncoded("torn", {64, 64}, cutShort);

    // The two grounds differ, so each frame proves that the damaged picture draws nothing over
    // what is behind it. The second frame also shows that the failure is not reported again.
    for (const Rgba8 behind : {kRedPixel, kBluePixel}) {
        AddRect(m_List, kScreen, {}, behind);
        AddRect(m_List, kScreen, {.texture = texture.get()});
        EXPECT_EQ(Capture().At(100, 100), behind);
    }
    EXPECT_EQ(errors, 1);
}

TEST_F(Drawing, EachTextureOfABatchIsItsOwnAndLeavesNoFringe)
{
    AddRect(m_List, kScreen);
    // Each texture has its own red value, at most 9 * 20 = 180, so a mix-up shows as a wrong
    // shade. Number 3 is 60 and is read at x = 70.
    const auto shade = [](int i) { return Rgba8{static_cast<std::uint8_t>(i * 20), 0, 0, 255}; };
    for (int i = 0; i < 10; ++i)
        AddRect(m_List, Rect::Around({i * 20 + 10, 10}, {20, 20}), {.texture = PlainTexture(shade(i)).get()});
    // Halfway between the two texels both colour and alpha are about half. Premultiplied blending
    // over white gives 0.5 + 0.5 = 1; multiplying the colour by alpha again would give 0.75, a
    // grey fringe of about 191.
    const auto whiteBesideClearBlack = Texture::Create(2, 1);
    whiteBesideClearBlack->SetPixel(0, 0, kWhite);
    AddRect(m_List, {{0, 100}, {200, 110}}, {.texture = whiteBesideClearBlack.get()});
    const Bitmap shot = Capture();

    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(shot.At(i * 20 + 10, 10), shade(i));
    EXPECT_GE(shot.At(100, 105).g, 254);
}

TEST_F(Drawing, WritesToAPaintableTextureShow)
{
    const auto canvas = PlainTexture(kRedPixel, {200, 200});
    const auto material = Material::Create("paintable");
    material->SetTexture("_RendTex", canvas);
    const auto sprite = PlainTexture({});
    const auto draw = [&] {
        AddRect(m_List, kScreen, {.texture = sprite.get(), .material = material.get()});
        return Capture();
    };
    // Drawing once before any write makes the later writes changes to a texture that has already
    // been shown.
    EXPECT_EQ(draw().At(20, 30), kRedPixel);

    // Red without alpha has to come out black: clear canvas lets neither its own colour nor the
    // sprite's white through.
    canvas->SetPixel(20, 30, {1, 0, 0, 0});
    canvas->Apply();
    // One write hits the top row, the other lies one past the right edge and has to be ignored. In
    // a 200 wide canvas, an unchecked offset of 200 would land on (0, 1), which is why that pixel
    // is read below.
    canvas->SetTexel(20, 199, kBluePixel);
    canvas->SetTexel(200, 0, kBluePixel);
    canvas->Apply();
    const Bitmap shot = draw();
    EXPECT_EQ(shot.At(20, 30), kBlackPixel);
    EXPECT_EQ(shot.At(20, 199), kBluePixel);
    EXPECT_EQ(shot.At(0, 1), kRedPixel);
}

// Rows of 202 bytes are not a whole number of words.
TEST_F(Drawing, ACoverageTextureIsPremultipliedWhiteAndItsNewRowsShow)
{
    const auto coverage = Texture::CreateCoverage(202, 200);
    const auto fill = [&](glm::ivec2 corner, std::uint8_t alpha) {
        // A block of 10 by 10 bytes; the last argument of SetCoverage is the length of one of its
        // rows.
        const std::vector<std::uint8_t> block(100, alpha);
        coverage->SetCoverage(corner, {10, 10}, block.data(), 10);
        coverage->Apply();
    };
    const auto draw = [&] {
        AddRect(m_List, {{0, 0}, {202, 200}}, {.texture = coverage.get()});
        return Capture();
    };
    fill({10, 20}, 255);
    const Bitmap first = draw();
    EXPECT_EQ(first.At(15, 25), kWhitePixel);
    EXPECT_EQ(first.At(5, 5), kBlackPixel);

    // Touches only rows 190 to 199, after the texture has been drawn once. The block in rows 20 to
    // 29 must still be there in the second frame.
    fill({150, 190}, 128);
    const Bitmap second = draw();
    EXPECT_EQ(second.At(15, 25), kWhitePixel);
    EXPECT_NEAR(second.At(155, 195).g, 128, 1);
    // Read back, a texel is white with the coverage as its alpha, even where nothing was ever
    // filled in.
    EXPECT_EQ(coverage->GetTexel(155, 195), Rgba8{.a = 128});
    EXPECT_EQ(coverage->CopyPixels().At(5, 5), Rgba8{.a = 0});
}

TEST_F(Drawing, MasksNestWithEachOtherAndWithClips)
{
    // What is drawn between BeginMask and EndMask becomes the shape that limits later drawing
    // until the matching PopMask.
    const auto mask = [this](Rect shape, const Texture* texture) {
        m_List.BeginMask();
        AddRect(m_List, shape, {.texture = texture});
        m_List.EndMask();
    };
    const auto leftHalf = Texture::Create(2, 1);
    leftHalf->SetPixel(0, 0, kWhite);

    mask(kScreen, leftHalf.get());
    AddRect(m_List, kScreen, {}, kRedPixel);
    mask({{0, 0}, {200, 100}}, nullptr);
    // The clip is opened inside both masks and closed before them, so all three limit the blue
    // rectangle.
    m_List.PushClip({50, 0}, {200, 200});
    AddRect(m_List, kScreen, {}, kBluePixel);
    m_List.PopClip();
    m_List.PopMask();
    m_List.PopMask();
    // Lies in the right half, which the first mask hid; white shows there only if both earlier
    // masks are really gone.
    mask({{180, 0}, {200, 200}}, nullptr);
    AddRect(m_List, kScreen);
    m_List.PopMask();
    const Bitmap shot = Capture();

    // In order: inside both masks and the clip; left of the clip; above the second mask; outside
    // the first mask; and inside the last one.
    EXPECT_EQ(shot.At(75, 50), kBluePixel);
    EXPECT_EQ(shot.At(25, 50), kRedPixel);
    EXPECT_EQ(shot.At(75, 150), kRedPixel);
    EXPECT_EQ(shot.At(150, 50), kBlackPixel);
    EXPECT_EQ(shot.At(190, 50), kWhitePixel);
}

TEST_F(Drawing, EachShaderDoesWhatItsPropertiesSay)
{
    struct Case {
        const char* shader;
        std::vector<std::pair<const char*, Vec4>> properties;
        glm::ivec2 at;
        Rgba8 expected;
        // The largest difference allowed in one channel, in steps of 255. Rows where the shader
        // blends or bends the picture set a wider one.
        int tolerance = 1;
    };
    constexpr Rgba8 green{0, 255, 0, 255};
    // Positions count from the middle of the picture, (100, 100). A hole centred at (-50, -50) is
    // at (50, 50) on screen: (75, 50) is 25 away, inside the radius of 30, while (95, 50) is 45
    // away and stays red. _MaxX runs from -1 to 1 across the width, so 0.5 cuts at x = 150,
    // between 145 and 155. The blur reads row 99, next to the border, where red and blue mix to
    // about half each.
    const Case cases[] = {
        {"default", {}, {50, 50}, kRedPixel},
        {"paintable", {}, {50, 50}, kRedPixel},
        {"additive", {}, {50, 50}, {255, 255, 0, 255}},
        {"silhouette", {}, {50, 50}, kWhitePixel},
        {"hole", {{"_Center", {-50, -50, 0, 0}}, {"_Silder", Vec4(30)}}, {75, 50}, green},
        {"hole", {{"_Center", {-50, -50, 0, 0}}, {"_Silder", Vec4(30)}}, {95, 50}, kRedPixel},
        {"lens", {{"_Pos", {50, 50, 0, 0}}, {"_Radius", Vec4(30)}}, {150, 150}, green, 40},
        {"lens", {{"_Pos", {50, 50, 0, 0}}, {"_Radius", Vec4(30)}}, {110, 150}, kBluePixel},
        {"shine", {}, {0, 0}, kRedPixel},
        {"shine", {{"_Progress", Vec4(0.5f)}}, {100, 98}, {255, 204, 204, 255}, 4},
        {"shine", {{"_Progress", Vec4(1)}}, {199, 199}, kBluePixel},
        {"burn", {}, {50, 0}, kRedPixel},
        {"burn", {{"_Progress", Vec4(0.5f)}}, {50, 5}, green},
        {"burn", {{"_Progress", Vec4(0.5f)}}, {50, 195}, kBluePixel},
        {"burn", {{"_Progress", Vec4(1)}}, {50, 199}, green},
        {"blur", {}, {50, 99}, kRedPixel},
        {"blur", {{"_BlurRadius", Vec4(-20)}}, {50, 99}, {128, 0, 128, 255}, 25},
        {"haze", {{"_DistortionPower", Vec4(0)}}, {50, 99}, kRedPixel},
        {"clipped", {{"_MaxX", Vec4(0.5f)}}, {145, 50}, kRedPixel},
        {"clipped", {{"_MaxX", Vec4(0.5f)}}, {155, 50}, green},
    };
    const auto bands = Texture::Create(TwoBands({200, 200}));
    for (const Case& each : cases) {
        const auto material = Material::Create(each.shader);
        // Single numbers go through SetVector too, repeated in all four components, so the table
        // needs only one type of value.
        for (const auto& [name, value] : each.properties)
            material->SetVector(name, value);
        // Green is in neither band, so it marks the places where a shader lets the ground through.
        // Added to red it gives the yellow of the additive row.
        AddRect(m_List, kScreen, {}, green);
        AddRect(m_List, kScreen, {.texture = bands.get(), .material = material.get()});
        const Rgba8 seen = Capture().At(each.at.x, each.at.y);
        // Alpha is not compared, only red, green and blue.
        const Vec4 off = glm::abs(seen.ToColor() - each.expected.ToColor()) * 255.f;
        EXPECT_LE(std::max({off.r, off.g, off.b}), each.tolerance)
            << each.shader << " at " << each.at.x << ", " << each.at.y << ": " << testing::PrintToString(seen);
    }
    // Adding a shader without a row in the table fails here.
    for (const Shader& shader : Shader::All())
        EXPECT_THAT(cases, testing::Contains(testing::Field(&Case::shader, testing::Eq(shader.name))));
}

TEST_F(Drawing, ALargePictureIsKeptReducedUntilItIsShownLarger)
{
    constexpr glm::ivec2 size{600, 600};
    const auto texture = Texture::FromEncoded("backdrop", size, Png(TwoBands(size)));
    // Shown at 200, the picture is kept at 400, which is 640,000 bytes at four per pixel. Shown at
    // 600 it needs all its pixels, and it stays at 600 when shown small again.
    for (const auto& [shownSide, keptSide] : {std::pair(200, 400), {600, 600}, {200, 600}}) {
        AddRect(m_List, {Vec2(100 - shownSide / 2), Vec2(100 + shownSide / 2)}, {.texture = texture.get()});
        const Bitmap shot = Capture();
        // Rows 98 and 101 keep one row clear of the border, where scaling may mix the colours.
        EXPECT_EQ(shot.At(0, 98), kRedPixel);
        EXPECT_EQ(shot.At(199, 101), kBluePixel);
        EXPECT_EQ(m_Offscreen.TextureBytes(), sizeof(Rgba8) * keptSide * keptSide);
    }
}

TEST_F(Drawing, AReducedPictureKeepsItsDetailInPlaceAndLeavesNoFringe)
{
    // The clear pixels are green on purpose: averaging colours without regard to alpha would bring
    // that green into the corners.
    Bitmap picture({6, 6}, {0, 255, 0, 0});
    picture.At(0, 0) = kRedPixel;
    picture.At(5, 5) = kBluePixel;
    const Bitmap reduced = Texture::FromEncoded("corners", {6, 6}, Png(picture))->DecodeReduced({3, 3});

    Bitmap expected({3, 3}, {0, 0, 0, 0});
    // Each result pixel averages a block of 2 by 2. One opaque pixel of four gives 255 / 4,
    // rounded to 64, for alpha and for the premultiplied colour alike.
    expected.At(0, 0) = {64, 0, 0, 64};
    expected.At(2, 2) = {0, 0, 64, 64};
    EXPECT_EQ(reduced.pixels, expected.pixels);
}

TEST_F(Drawing, GraphicsMemoryDoesNotGrowWithThePicturesSeen)
{
    constexpr glm::ivec2 size{1000, 1000};
    const SharedBytes png = Png(Bitmap(size, kRedPixel));
    // Holding every texture rules out that memory stays level merely because textures are
    // destroyed.
    std::vector<std::shared_ptr<Texture>> neverUnloaded;
    std::vector<std::size_t> bytes;
    for (int room = 0; room < 12; ++room) {
        neverUnloaded.push_back(Texture::FromEncoded("backdrop", size, png));
        AddRect(m_List, kScreen, {.texture = neverUnloaded.back().get()});
        Capture();
        bytes.push_back(m_Offscreen.TextureBytes());
    }
    // The total may grow at first but has to be level from the seventh picture to the twelfth.
    EXPECT_EQ(bytes[11], bytes[6]);

    // The oldest picture must still appear in the frame that asks for it, even if its pixels were
    // dropped in the meantime.
    AddRect(m_List, kScreen, {.texture = neverUnloaded.front().get()});
    EXPECT_EQ(Capture().At(100, 100), kRedPixel);
}

// Puts a coloured panel on a canvas of its own and returns the panel. With a null camera the
// canvas belongs to no camera, so camera filters leave it alone.
Ref<Node> AddPanel(Ref<Camera> camera, Vec2 size, Color color)
{
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>()->SetCamera(camera);
    const Ref<Node> panel = Node::Create("Panel", canvas);
    panel->SetSize(size);
    panel->AddComponent<Graphic>()->SetColor(color);
    return panel;
}

TEST_F(Drawing, AFilterChangesOnlyWhatItsCameraShows)
{
    const Ref<Node> eye = Node::Create("Camera");
    AddPanel(eye->AddComponent<Camera>(), {600, 1100}, {0.9f, 0.6f, 0.2f, 1});
    AddPanel(nullptr, {100, 100}, {1, 0, 0, 1});
    // Time is not moved again in this test, so the later screenshots can differ from this one only
    // through the filters.
    Frame::Step(1s);
    const Bitmap plain = m_Offscreen.Screenshot();

    const Ref<CameraFilter> filters[] = {eye->AddComponent<ShieldFilter>(), eye->AddComponent<GlitchFilter>(),
                                         eye->AddComponent<GrayFilter>(), eye->AddComponent<LightWaterFilter>()};
    for (const Ref<CameraFilter>& only : filters) {
        for (const Ref<CameraFilter>& filter : filters)
            filter->SetEnabled(filter == only);
        const Bitmap shot = m_Offscreen.Screenshot();
        EXPECT_FALSE(shot.pixels == plain.pixels);
        // The small red panel covers the middle of the 640 by 1136 screen and has no camera, so it
        // keeps its exact colour under each filter.
        EXPECT_EQ(shot.At(320, 568), kRedPixel);

        // The filter is still enabled here; at intensity 0 it must give back the plain picture to
        // the last bit.
        only->SetIntensity(0);
        EXPECT_TRUE(m_Offscreen.Screenshot().pixels == plain.pixels);
    }
}

TEST_F(Drawing, AShineSweepCrossesAtAnEvenPaceAndReportsItsEnd)
{
    bool ended = false;
    const Ref<Node> logo = AddPanel(nullptr, {100, 100}, kWhite);
    logo->AddComponent<ShineSweep>()->Play().OnComplete(Unowned([&] { ended = true; }));

    // Half way after 400 ms means a sweep of 800 ms. The second step brings the total to 801 ms,
    // just past the end.
    Frame::Step(400ms);
    EXPECT_NEAR(logo->GetComponent<Graphic>()->GetMaterial()->GetFloat("_Progress"), 0.5f, 0.01f);
    EXPECT_FALSE(ended);
    Frame::Step(401ms);
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace lk
