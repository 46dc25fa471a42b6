/*
 * Turns pictures into premultiplied rows on the CPU and copies them into fixed-size GL textures.
 * Strip does the CPU half without touching GL, and Upload then needs the context. Storage may be a
 * little larger than the picture, so strips fill the extra texels with copies of the edge, and
 * UvScale tells shaders how far the picture reaches. Construction and uploads bind to unit 0 and
 * leave it active.
 */
#include "engine/render/gl/GlTexture.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace lk {
namespace {

// Mesa's software renderer compiles a shader anew, in the middle of a frame, for each mix of sides that are and are
// not a power of two. Repeating the last row or column until none is makes every batch the same to it.
int StoredSide(int side)
{
    // A side of 1 passes 2 and ends at 3, 256 becomes 257, and 300 stays as it is.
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
    // Only the strip that ends at the picture's last row also carries the padding rows below it.
    // An earlier strip that did so would write over rows of its neighbour.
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
    // ReducedSize never gives a power of two, so there is nothing to pad here.
    if (reduced)
        return;
    if (StoredSize(pixels.size) == pixels.size)
        Premultiply(pixels.pixels.data(), pixels.pixels.data(), pixels.size.x * pixels.size.y);
    else
        *this = {pixels, 0, pixels.size.y};
}

glm::ivec2 GlTexture::ReducedSize(glm::ivec2 size)
{
    // Adding 2 before the division rounds up: 400 gives 267. A side of 384 gives 256, which
    // StoredSize then raises to 257.
    return StoredSize((2 * size + 2) / 3);
}

GlTexture::GlTexture(glm::ivec2 size, Format format)
    : m_Size(size)
{
    const glm::ivec2 stored = StoredSize(size);
    Bind(0);
    if (format == Format::Coverage) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, stored.x, stored.y);
        // All four channels read the one stored byte, so a coverage of 0.5 is seen as (0.5, 0.5,
        // 0.5, 0.5).
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, stored.x, stored.y);
    }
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

void GlTexture::UploadCoverage(std::span<const std::uint8_t> coverage, int beginRow, int endRow)
{
    const glm::ivec2 stored = StoredSize(m_Size);
    const auto width = static_cast<std::size_t>(m_Size.x);
    // As with colour, the last row and column are repeated into the rest of the storage.
    const int storedEnd = endRow == m_Size.y ? stored.y : endRow;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stored.x) * (storedEnd - beginRow));
    for (int y = beginRow; y < storedEnd; ++y) {
        const auto from = coverage.subspan(std::min(y, m_Size.y - 1) * width, width);
        const auto to = rows.begin() + static_cast<std::ptrdiff_t>((y - beginRow) * stored.x);
        std::fill(std::copy(from.begin(), from.end(), to), to + stored.x, from.back());
    }

    Bind(0);
    // Rows are tightly packed bytes. A row of 5 would be read as 8 under the default alignment of
    // 4, which is put back afterwards for other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, beginRow, stored.x, storedEnd - beginRow, GL_RED, GL_UNSIGNED_BYTE,
                    rows.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void GlTexture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Name());
}

glm::vec2 GlTexture::UvScale() const
{
    // A side of 256 stored as 257 gives 256/257, so a uv of 1 falls on the picture's edge and not
    // in the padding.
    return glm::vec2(m_Size) / glm::vec2(StoredSize(m_Size));
}

} // namespace lk
