#include "Drawing.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

constexpr Vec2 kScreen{640, 1136};
constexpr Rect kIcon{{10, 10}, {60, 60}};

TEST(DrawList, ManyPicturesShareFewBatches)
{
    DrawList list;
    list.Reset(kScreen);
    AddRect(list, {{}, kScreen}, {.texture = PlainTexture({}).get()});
    const auto glyphs = PlainTexture({});
    for (int icon = 0; icon < 70; ++icon) {
        AddRect(list, kIcon, {.texture = PlainTexture({}).get()});
        AddRect(list, kIcon, {.texture = glyphs.get()});
    }

    // The backdrop, then seven icons and the glyph page to a batch.
    EXPECT_EQ(list.Batches().size(), 11u);
    EXPECT_EQ(list.Batches().front().textureCount, 1u);
}

TEST(DrawList, LeavesOutWhatCannotBeSeenAndSoNeverDecodesIt)
{
    const auto texture = PlainTexture({});
    DrawList list;
    list.Reset(kScreen);
    AddRect(list, kIcon, {.texture = texture.get(), .tint = {1, 1, 1, 0}});
    AddRect(list, kIcon, {.texture = texture.get()}, {.a = 0});
    AddRect(list, {{700, 0}, {800, 100}}, {.texture = texture.get()});
    list.PushClip({100, 100}, {200, 200});
    AddRect(list, kIcon, {.texture = texture.get()});
    list.PopClip();

    EXPECT_TRUE(list.Vertices().empty());
    EXPECT_TRUE(list.Textures().empty());
}

TEST(DrawList, IsEqualUntilSomethingVisibleChanges)
{
    auto texture = PlainTexture({});
    const auto material = Material::Create("burn");
    Rect place = kIcon;
    FilterSettings filters;
    const auto build = [&] {
        DrawList list;
        list.Reset(kScreen);
        list.BeginFilters(filters);
        AddRect(list, place, {.texture = texture.get(), .material = material.get()});
        list.EndFilters();
        return list;
    };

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
