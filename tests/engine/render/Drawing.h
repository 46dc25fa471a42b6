/*
 * Supplies the render tests with pixel colours, a readable printout for failed comparisons, and
 * short ways to add a rectangle or make a texture of one colour.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <ostream>

namespace lk {

inline constexpr Rgba8 kRedPixel{255, 0, 0, 255};
inline constexpr Rgba8 kBluePixel{0, 0, 255, 255};
inline constexpr Rgba8 kWhitePixel{255, 255, 255, 255};
inline constexpr Rgba8 kBlackPixel{0, 0, 0, 255};

// GoogleTest finds this by its name and argument. The unary plus turns the bytes into ints, which
// print as numbers and not as characters.
inline void PrintTo(Rgba8 pixel, std::ostream* out)
{
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

// Adds an upright rectangle whose own origin is its middle.
inline void AddRect(DrawList& list, Rect rect, Paint paint = {}, Rgba8 color = {})
{
    const Vec2 half = rect.Size() / 2.f;
    const std::array<Vertex, 4> corners{{{-half, {0, 0}, color},
                                         {{half.x, -half.y}, {1, 0}, color},
                                         {half, {1, 1}, color},
                                         {{-half.x, half.y}, {0, 1}, color}}};
    // Only the translation is replaced, so a rotation or scale in the paint turns about the
    // middle. For corners 10 and 60 the half size is 25 and the middle 35.
    paint.toScreen[2] = rect.Centre();
    list.AddQuads(corners, paint);
}

inline std::shared_ptr<Texture> PlainTexture(Rgba8 color, glm::ivec2 size = {4, 4})
{
    return Texture::Create(Bitmap(size, color));
}

} // namespace lk
