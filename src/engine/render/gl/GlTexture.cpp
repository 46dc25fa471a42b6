#include "engine/render/gl/GlTexture.h"

#include "engine/render/Texture.h"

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

} // namespace

GlTexture::Strip::Strip(const Bitmap& picture, int beginRow, int endRow)
    : firstRow(beginRow)
{
    const glm::ivec2 stored = StoredSize(picture.size);
    pixels = Bitmap({stored.x, (endRow == picture.size.y ? stored.y : endRow) - beginRow}, {});
    for (int y = 0; y < pixels.size.y; ++y) {
        Rgba8* row = &pixels.At(0, y);
        Premultiply(&picture.At(0, std::min(beginRow + y, picture.size.y - 1)), row, picture.size.x);
        std::fill(row + picture.size.x, row + stored.x, row[picture.size.x - 1]);
    }
}

GlTexture::Strip::Strip(const Texture& texture, bool reduced)
    : pixels(reduced ? texture.DecodeReduced(ReducedSize(texture.Size())) : texture.Decode())
{
    if (reduced)
        return;
    if (StoredSize(pixels.size) == pixels.size)
        Premultiply(pixels.pixels.data(), pixels.pixels.data(), pixels.size.x * pixels.size.y);
    else
        *this = {pixels, 0, pixels.size.y};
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
