/*
 * Keeps one screenshot of each distinct view by reducing every picture to a coarse grid of
 * brightness and comparing that with the grids saved so far. The grids live in memory, so only
 * pictures added through the same Album are compared.
 */
#include "bot/walk/Album.h"

#include <fmt/format.h>

#include <algorithm>

namespace lk {

namespace {

constexpr int kTile = 32;
// Out of 255: more than grain and a fading touch mark change a tile by, and less than a word does.
constexpr int kNoticeable = 8;

std::vector<int> Thumbnail(const Bitmap& picture)
{
    // Rounds up so that a cut-off edge gets its own tile: 100 pixels across make 4.
    const glm::ivec2 tiles = (picture.size + (kTile - 1)) / kTile;
    std::vector<int> sums(tiles.x * tiles.y);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Rgba8 pixel = picture.At(x, y);
            sums[y / kTile * tiles.x + x / kTile] += pixel.r + pixel.g + pixel.b;
        }
    }
    for (int& sum : sums)
        sum /= 3 * kTile * kTile;
    return sums;
}

} // namespace

Album::Album(std::filesystem::path folder)
    : m_Folder(std::move(folder))
{
    std::filesystem::create_directories(m_Folder);
}

void Album::Add(const Bitmap& picture, std::string_view caption)
{
    const std::vector<int> thumbnail = Thumbnail(picture);
    const auto looksTheSame = [&](const std::vector<int>& other) {
        // One tile differing by 8 makes a picture new, as does a different number of tiles.
        return std::ranges::equal(thumbnail, other, [](int a, int b) { return std::abs(a - b) < kNoticeable; });
    };
    if (std::ranges::any_of(m_Thumbnails, looksTheSame))
        return;
    m_Thumbnails.push_back(thumbnail);
    picture.SavePng(m_Folder / fmt::format("{:03}-{}.png", m_Thumbnails.size(), caption));
}

} // namespace lk
