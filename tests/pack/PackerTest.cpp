/*
 * Writes small content folders, packs them into bundles and opens the results to check names,
 * pixels, sounds and file times. Pack returns the error text, so an empty string means success,
 * and the tests assert that before opening anything. The content is kept tiny, with flat colours
 * and short tones, so that the expected pixels and lengths can be worked out by hand. Some tests
 * pack more than once in the same folder to see what a second run does with the files of the
 * first.
 */
#include "pack/Packer.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/system/Device.h"
#include "engine/ui/graphics/Image.h"
#include "support/PackFixture.h"

namespace lk {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

using Packer = PackFixture;

std::string Square(std::string_view color)
{
    return fmt::format(R"(<svg viewBox="0 0 4 4"><rect width="4" height="4" fill="{}"/></svg>)", color);
}

TEST_F(Packer, FoldersDecideTheBundle)
{
    Write("art/vase.svg", Square("red"));
    // Has the same name as the red vase but lies within one, so the scenes under that folder get
    // the blue one.
    Write("one/art/vase.svg", Square("blue"));
    Write("one/Cellar/Cellar.yaml", "image: vase");
    Write("one/Hall/Hall.yaml", "image: vase");
    // The file itself asks for another bundle; for the windows folder, bundle.txt does the same
    // for what lies below it.
    Write("one/Mission1.yaml", "bundle: prefabs");
    Write("windows/bundle.txt", "prefabs\n");
    Write("windows/shop/Shop.yaml", "image: vase");
    Write("resources/Prefab/Rate.yaml", "size: 1");
    Write("resources/words.json", "[1]");
    ASSERT_EQ(Pack(), "");

    EXPECT_THAT(Open("prefabs")->Names(AssetKind::Prefab), ElementsAre("Mission1", "Shop"));
    EXPECT_THAT(Open("font")->Names(AssetKind::Font), ElementsAre(HasSubstr("HanSans")));
    EXPECT_FALSE(Open("cellar")->Load<Sprite>("vase")) << "a copy cannot be found by name";
    const auto vaseOf = [&](std::string_view bundle, std::string_view scene) {
        return Open(bundle)->Load<Prefab>(scene)->Instantiate()->GetComponent<Image>()->GetSprite();
    };
    // Comparing the sprites themselves shows that the two bundles share one vase and do not load
    // it twice.
    EXPECT_EQ(vaseOf("cellar", "Cellar"), vaseOf("hall", "Hall"));
    EXPECT_EQ(vaseOf("cellar", "Cellar")->texture->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(vaseOf("prefabs", "Shop")->texture->GetPixel(0, 0), (Color{1, 0, 0, 1}));

    // Resources reads its bundles from this path, so it has to point at the packed output first.
    // Names are then relative to the resources folder and have no extension.
    Device::SetStreamingAssetsPath(m_Folder / "out");
    EXPECT_EQ(Resources::Load<Prefab>("Prefab/Rate")->Instantiate()->Name(), "Rate");
    EXPECT_EQ(Resources::Load<TextAsset>("words")->Bytes(), "[1]");
    EXPECT_TRUE(Resources::Load<TextAsset>("cfg_data/cfg_bytesdata/RoleCfgs"));
}

TEST_F(Packer, PicturesShareDefinitionsAndEachOther)
{
    Write("defs.svg", R"(<svg><palette leaf="#00ff00"/>
        <linearGradient id="g"><stop stop-color="leaf"/></linearGradient></svg>)");
    // This picture has its own g, which must win over the shared one inside it and must not leak
    // into the pictures that use it.
    Write("art/dot.svg", R"svg(<svg viewBox="0 0 4 4"><linearGradient id="g"><stop stop-color="blue"/></linearGradient>
        <rect width="4" height="4" fill="url(#g)"/></svg>)svg");
    Write("room/parts.svg", R"svg(<svg>
        <symbol id="tile" viewBox="0 0 4 4"><rect width="4" height="4" fill="url(#g)"/></symbol>
        <symbol id="strip" viewBox="0 0 12 4" data-border="1 2 3 0"><use href="#tile"/><use href="picture:dot" x="4"/></symbol>
        </svg>)svg");
    ASSERT_EQ(Pack(), "");

    EXPECT_THAT(Open("room")->Names(AssetKind::Sprite), ElementsAre("strip", "tile"));
    const auto strip = Open("room")->Load<Sprite>("strip");
    EXPECT_EQ(strip->size, Vec2(12, 4));
    // Pictures are drawn at one and a half pixels a unit, so 12 by 4 becomes 18 by 6.
    EXPECT_EQ(strip->texture->Size(), glm::ivec2(18, 6));
    EXPECT_EQ(strip->border.top, 2);
    // Pixel 1 lies in the tile, filled by the shared gradient with the palette's green. Pixel 9 is
    // at unit 6, within the blue dot from 4 to 8, and pixel 15 is at unit 10, where nothing is
    // drawn.
    EXPECT_EQ(strip->texture->GetPixel(1, 3), (Color{0, 1, 0, 1}));
    EXPECT_EQ(strip->texture->GetPixel(9, 3), (Color{0, 0, 1, 1}));
    EXPECT_EQ(strip->texture->GetPixel(15, 3).a, 0);
}

TEST_F(Packer, APlacedPictureFitsTheBoxItIsGiven)
{
    // Red on the left half, blue on the right: 4 by 2, or 6 by 3 pixels.
    Write("art/bar.svg", R"svg(<svg viewBox="0 0 4 2"><rect width="2" height="2" fill="red"/>
        <rect x="2" width="2" height="2" fill="blue"/></svg>)svg");
    // Gives a width and height but no viewBox, so its proportions have to come from those.
    Write("art/tall.svg", R"svg(<svg width="2" height="4"><rect width="2" height="4" fill="lime"/></svg>)svg");
    // Without a size the bar keeps its own 4 by 2. In the square it keeps its proportions and is
    // centred as 8 by 4 from row 2, so it covers the same pixels as in box: rows 3 to 8, changing
    // colour at column 6.
    Write("room/framed.svg", R"svg(<svg>
        <symbol id="own" viewBox="0 0 8 8"><use href="picture:bar" x="2" y="2"/></symbol>
        <symbol id="box" viewBox="0 0 8 8"><use href="picture:bar" y="2" width="8" height="4"/></symbol>
        <symbol id="square" viewBox="0 0 8 8"><use href="picture:bar" width="8" height="8"/></symbol>
        <symbol id="narrow" viewBox="0 0 8 8"><use href="picture:tall" x="4" width="4" height="8"/></symbol>
        </svg>)svg");
    ASSERT_EQ(Pack(), "");

    // Each case: a picture, a pixel of its 12 by 12 raster and the colour there.
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, lime{0, 1, 0, 1}, clear{0, 0, 0, 0};
    const std::tuple<const char*, glm::ivec2, Color> cases[]{
        {"own", {4, 4}, red},      {"own", {7, 4}, blue},      {"own", {10, 4}, clear},  {"own", {4, 8}, clear},
        {"box", {1, 4}, red},      {"box", {5, 8}, red},       {"box", {7, 4}, blue},    {"box", {11, 8}, blue},
        {"box", {5, 1}, clear},    {"box", {5, 10}, clear},    {"square", {5, 4}, red},  {"square", {7, 7}, blue},
        {"square", {5, 1}, clear}, {"square", {5, 10}, clear}, {"narrow", {7, 1}, lime}, {"narrow", {10, 10}, lime},
        {"narrow", {4, 6}, clear},
    };
    for (const auto& [name, pixel, color] : cases) {
        // The cases count rows from the top, as the SVG does; the texture counts them from the bottom.
        const Color seen = Open("room")->Load<Sprite>(name)->texture->GetPixel(pixel.x, 11 - pixel.y);
        // Where nothing is drawn only the alpha is compared, as the colour beneath it has no
        // meaning.
        if (color.a == 0)
            EXPECT_EQ(seen.a, 0) << name << " at " << pixel.x << "," << pixel.y;
        else
            EXPECT_EQ(seen, color) << name << " at " << pixel.x << "," << pixel.y;
    }
}

TEST_F(Packer, EachSoundIsABundleOfItsOwn)
{
    // A name that starts with an underscore is a building block: other sounds can use it, but it
    // gets no bundle.
    Write("sounds.yaml", R"(
_tick: synth 0.1 sine 440
Knock: {sequence: [_tick, 0.2, _tick]}
chord: {mix: [_tick, {use: _tick, at: 0.3, repeat: 2}]}
tune: {notes: "A3 -:2 C4+E4", beat: 0.25, voice: synth 0.5 pluck $note, then: reverb 50, loop: 1}
s_lock: {use: _tick}
)");
    ASSERT_EQ(Pack(), "");
    // Two ticks of 0.1 around a pause of 0.2 make 0.4. In the chord the repeated tick runs from
    // 0.3 to 0.5.
    EXPECT_NEAR(Open("knock")->Load<AudioClip>("knock")->length.count(), 0.4, 0.001);
    EXPECT_NEAR(Open("chord")->Load<AudioClip>("chord")->length.count(), 0.5, 0.001);
    // The notes take 1 + 2 + 1 beats of 0.25, which is 1 s. The looped tune keeps that length
    // although its last notes, begun at 0.75, sound for 0.5 and have reverb.
    EXPECT_NEAR(Open("tune")->Load<AudioClip>("tune")->length.count(), 1, 0.001);
    // An Ogg stream begins with this letter.
    EXPECT_EQ(Open("s_lock")->Load<AudioClip>("s_lock")->encoded.bytes[0], std::byte('O'));
    EXPECT_FALSE(fs::exists(BundleFile("_tick")));
}

TEST_F(Packer, BadPicturesAndSoundsAreRefused)
{
    // Each case is a file, its text and a part of the message. The fault is on the second line
    // each time, so that one prefix fits them all.
    const std::array<std::string_view, 3> cases[]{
        {"art/a.svg", "<svg viewBox='0 0 4 4'>\n<filter><feDropShadow/></filter></svg>", "feDropShadow"},
        {"art/a.svg", "<svg viewBox='0 0 4 4'>\n<g fill='url(#gold)'/></svg>", "unknown id 'gold'"},
        {"art/a.svg", "<svg viewBox='0 0 4 4'>\n<g></svg>", "mismatch"},
        {"art/a.svg", "<svg>\n<symbol id='b'/></svg>", "'b' needs a viewBox"},
        {"art/a.svg",
         "<svg><symbol id='b' viewBox='0 0 4 4'/>\n<symbol id='c' viewBox='0 0 4 4'><use href='picture:b' "
         "width='50%'/></symbol></svg>",
         "width must be a number"},
        {"sounds.yaml", "\nbeep: synth 0.1 sine 440; touch x", "synth"},
        {"sounds.yaml", "\nbeep: {mix: [boop]}", "unknown sound 'boop'"},
        {"sounds.yaml", "\nbeep: {use: beep}", "uses itself"},
    };
    for (const auto& [file, text, message] : cases) {
        Write(file, text);
        EXPECT_THAT(Pack(), testing::AllOf(testing::StartsWith(fmt::format("{}:2: ", file)), HasSubstr(message)));
        // Left in place, this file would still be refused and hide the result of the next case.
        fs::remove(m_Folder / "content" / file);
    }
}

TEST_F(Packer, OneFolderCanBorrowFromAnother)
{
    Write("defs.svg", R"(<svg><palette leaf="#00ff00"/></svg>)");
    Write("cellar/vase.svg", Square("leaf"));
    Write("templates/prop.yaml", "image: vase");
    Write("../extra/bench/Bench.yaml", "use: prop");
    // The bench takes its template, the template's picture and that picture's palette from the
    // borrowed folder. What is borrowed gets no bundle of its own, hence no cellar below.
    ASSERT_THAT(pack::Pack({.source = m_Folder / "extra",
                            .output = m_Folder / "out",
                            .cache = m_Folder / "cache",
                            .borrowed = m_Folder / "content"}),
                testing::IsEmpty());
    // The prefab sets no size, so it has that of its picture, 4 by 4.
    EXPECT_EQ(Open("bench")->Load<Prefab>("Bench")->Instantiate()->Size(), Vec2(4));
    EXPECT_FALSE(fs::exists(BundleFile("cellar")));
}

TEST_F(Packer, OnlyWhatChangedIsWrittenAgain)
{
    Write("art/vase.svg", Square("red"));
    // The cellar depends on the vase only by way of this template, so a change to the picture has
    // to be followed through two files.
    Write("templates/prop.yaml", "image: vase");
    Write("cellar/Cellar.yaml", "use: prop");
    Write("hall/Hall.yaml", "size: 1");
    Write("attic/Attic.yaml", "size: 1");
    ASSERT_EQ(Pack(), "");
    // Setting the bundles' times back an hour makes a rewrite show even if both runs fall within
    // the clock's resolution.
    const auto longAgo = fs::last_write_time(BundleFile("hall")) - 1h;
    for (const char* bundle : {"cellar", "hall"})
        fs::last_write_time(BundleFile(bundle), longAgo);

    Write("art/vase.svg", Square("blue"));
    // With its source gone, the bundle left by the first run has to be removed too, or the game
    // could still open it.
    fs::remove_all(m_Folder / "content/attic");
    ASSERT_EQ(Pack(), "");
    EXPECT_NE(fs::last_write_time(BundleFile("cellar")), longAgo);
    EXPECT_EQ(fs::last_write_time(BundleFile("hall")), longAgo);
    EXPECT_FALSE(fs::exists(BundleFile("attic")));
}

} // namespace
} // namespace lk
