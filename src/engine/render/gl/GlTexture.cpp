#include "engine/render/gl/GlTexture.h"

#include <bit>

namespace lk {
namespace {

// Mesa's software renderer compiles a shader anew, in the middle of a frame, for each mix of sides that are and are
// not a power of two. Repeating the last row or column until none is makes every batch the same to it.
int StoredSide(int side)
{
    while (std::has_single_bit(static_cast<unsigned>(side)))
        ++side;
    return side;
}

glm::ivec2 StoredSize(glm::ivec2 size)
{
    return {StoredSide(size.x), StoredSide(size.y)};
}

void PremultiplyRow(const Rgba8* from, Rgba8* to, int width)
{
    for (const Rgba8* end = from + width; from != end; ++from, ++to) {
        const unsigned alpha = from->a;
        *to = *from;
        if (alpha != 255) {
            to->r = static_cast<std::uint8_t>((from->r * alpha + 127) / 255);
            to->g = static_cast<std::uint8_t>((from->g * alpha + 127) / 255);
            to->b = static_cast<std::uint8_t>((from->b * alpha + 127) / 255);
        }
    }
}

} // namespace

GlTexture::Strip::Strip(const Bitmap& picture, int beginRow, int endRow)
    : firstRow(beginRow)
{
    const glm::ivec2 stored = StoredSize(picture.size);
    pixels = Bitmap({stored.x, (endRow == picture.size.y ? stored.y : endRow) - beginRow}, {});
    for (int y = 0; y < pixels.size.y; ++y) {
        Rgba8* row = &pixels.At(0, y);
        PremultiplyRow(&picture.At(0, std::min(beginRow + y, picture.size.y - 1)), row, picture.size.x);
        std::fill(row + picture.size.x, row + stored.x, row[picture.size.x - 1]);
    }
}

GlTexture::Strip::Strip(Bitmap picture, bool reduced)
{
    if (!reduced && StoredSize(picture.size) != picture.size) {
        *this = {picture, 0, picture.size.y};
        return;
    }
    pixels = std::move(picture);
    for (int y = 0; y < pixels.size.y; ++y)
        PremultiplyRow(&pixels.At(0, y), &pixels.At(0, y), pixels.size.x);
    if (reduced)
        pixels = pixels.Resized(ReducedSize(pixels.size));
}

glm::ivec2 GlTexture::ReducedSize(glm::ivec2 size)
{
    return StoredSize((2 * size + 2) / 3);
}

GlTexture::GlTexture(glm::ivec2 size)
    : m_Size(size)
{
    const glm::ivec2 stored = StoredSize(size);
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, stored.x, stored.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Upload(const Strip& strip)
{
    Bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, strip.firstRow, strip.pixels.size.x, strip.pixels.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, strip.pixels.pixels.data());
}

void GlTexture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Name());
}

glm::vec2 GlTexture::UvScale() const
{
    return glm::vec2(m_Size) / glm::vec2(StoredSize(m_Size));
}

} // namespace lk
