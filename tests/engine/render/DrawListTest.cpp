/*
 * Records rectangles into a DrawList and checks the list itself, its batches, vertices and
 * textures, without drawing a pixel. Each list is given the screen size by Reset before anything
 * is added, because what is left out or hidden depends on that size. The last test compares whole
 * lists, which tells whether a newly built frame differs from the one before.
 */
#include "Drawing.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lk {
namespace {

constexpr Vec2 kScreen{640, 1136};
constexpr Rect kIcon{{10, 10}, {60, 60}};

TEST(DrawList, ManyPicturesShareFewBatches)
{
    DrawList list;
    list.Reset(kScreen);
    // The temporary texture loses its owner at the end of this statement, so the list has to keep
    // what it needs of it. The same goes for each icon below.
    AddRect(list, {{}, kScreen}, {.texture = PlainTexture({}).get()});
    const auto glyphs = PlainTexture({});
    for (int icon = 0; icon < 70; ++icon) {
        AddRect(list, kIcon, {.texture = PlainTexture({}).get()});
        AddRect(list, kIcon, {.texture = glyphs.get()});
    }

    // The backdrop, then seven icons and the glyph page to a batch.
    EXPECT_EQ(list.Batches().size(), 11u);
    // 1 + 70 / 7 = 11 batches, and the backdrop has the first to itself.
    EXPECT_EQ(list.Batches().front().textureCount, 1u);
}

TEST(DrawList, LeavesOutWhatCannotBeSeenAndSoNeverDecodesIt)
{
    const auto texture = PlainTexture({});
    DrawList list;
    list.Reset(kScreen);
    // Four ways to be invisible: a tint without alpha, a vertex colour without alpha, a place
    // right of the 640 wide screen, and a clip from 100 to 200 that misses an icon ending at 60.
    AddRect(list, kIcon, {.texture = texture.get(), .tint = {1, 1, 1, 0}});
    AddRect(list, kIcon, {.texture = texture.get()}, {.a = 0});
    AddRect(list, {{700, 0}, {800, 100}}, {.texture = texture.get()});
    list.PushClip({100, 100}, {200, 200});
    AddRect(list, kIcon, {.texture = texture.get()});
    list.PopClip();

    EXPECT_TRUE(list.Vertices().empty());
    EXPECT_TRUE(list.Textures().empty());
}

// Only an opaque rectangle of plain colour that fills the whole screen, outside any clip, hides what came before it.
TEST(DrawList, AnOpaqueGroundOverTheWholeScreenHidesWhatIsBehindIt)
{
    const auto ground = PlainTexture({});
    const Rect screen{{}, kScreen};
    struct Case {
        const char* name;
        Rect cover;
        Paint paint;
        Rgba8 color;
        bool clipped;
        bool hides;
    };
    // The first row reaches 12 past each edge and still counts as filling the screen. Each other
    // row breaks one condition: alpha 0.99, a bottom row left bare, a texture, a clip.
    const std::vector<Case> cases{
        {"opaque colour", {{-12, -12}, kScreen + 12.f}, {}, {}, false, true},
        {"translucent colour", screen, {.tint = {1, 1, 1, 0.99f}}, {}, false, false},
        {"short of an edge", {{0, 1}, kScreen}, {}, {}, false, false},
        {"a picture", screen, {.texture = ground.get()}, {}, false, false},
        {"in a clip", screen, {}, {}, true, false},
    };
    for (const Case& each : cases) {
        DrawList list;
        list.Reset(kScreen);
        AddRect(list, screen, {.texture = PlainTexture({}).get()});
        AddRect(list, kIcon, {.texture = PlainTexture({}).get()});
        if (each.clipped)
            list.PushClip({0, 0}, kScreen * 0.5f);
        AddRect(list, each.cover, each.paint, each.color);
        if (each.clipped)
            list.PopClip();
        AddRect(list, kIcon, {.texture = ground.get()});

        // Each rectangle has four vertices. Four rectangles make 16; when the cover hides the
        // backdrop and the first icon, only the cover and the last icon remain, which makes 8.
        EXPECT_EQ(list.Vertices().size(), each.hides ? 8u : 16u) << each.name;
        EXPECT_EQ(list.Textures().back().texture, ground) << each.name << ": what comes after still shows";
        // Uses without a texture, such as a plain cover, and uses of the ground are passed over,
        // so only the backdrop and the first icon can count.
        const auto behind = std::ranges::count_if(
            list.Textures(), [&](const DrawList::TextureUse& use) { return use.texture && use.texture != ground; });
        EXPECT_EQ(behind, each.hides ? 0 : 2) << each.name << ": the pictures behind are not held";
    }
}

TEST(DrawList, IsEqualUntilSomethingVisibleChanges)
{
    auto texture = PlainTexture({});
    const auto material = Material::Create("burn");
    Rect place = kIcon;
    FilterSettings filters;
    // Everything is captured by reference, so each call records the current state of the place,
    // texture, material and filters.
    const auto build = [&] {
        DrawList list;
        list.Reset(kScreen);
        list.BeginFilters(filters);
        AddRect(list, place, {.texture = texture.get(), .material = material.get()});
        list.EndFilters();
        return list;
    };

    // The changes add up, since none is undone; each is compared with a list built just before it.
    // Apply counts as a change even though no pixel was written.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"place", [&] { place.max.x += 1; }},
        {"pixels", [&] { texture->Apply(); }},
        {"texture", [&] { texture = PlainTexture({}); }},
        {"material", [&] { material->SetFloat("_Progress", 0.5f); }},
        {"filter", [&] { filters.gray = 1; }},
    };
    for (const auto& [name, change] : changes) {
        const DrawList before = build();
        EXPECT_TRUE(before == build()) << name;
        change();
        EXPECT_FALSE(before == build()) << name;
    }
}

} // namespace
} // namespace lk
