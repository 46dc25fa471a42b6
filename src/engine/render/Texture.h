#pragma once

#include "engine/base/Math.h"
#include "engine/base/SharedBytes.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace lk {

// A picture that can be drawn and read. Row 0, and v = 0, is the bottom.
// One that comes from a bundle stays compressed: the renderer decodes it on another thread when it is first drawn and
// lets go of it when it no longer is. One that is made empty keeps its pixels and can be written to. One of coverage,
// such as the glyphs' atlas, is white throughout and keeps only its alpha: a quarter of the memory, here and in the
// driver.
class Texture : public std::enable_shared_from_this<Texture> {
    struct Key {};

public:
    // `encoded` is a PNG of `size` pixels.
    static std::shared_ptr<Texture> FromEncoded(std::string name, glm::ivec2 size, SharedBytes encoded);
    // The same, read only while it is decoded, on whichever thread decodes it. What `read` throws is damage.
    static std::shared_ptr<Texture> FromEncoded(std::string name, glm::ivec2 size, std::function<SharedBytes()> read);
    // Writable, and at first transparent.
    static std::shared_ptr<Texture> Create(int width, int height);
    // Writable, and at first holding these pixels.
    static std::shared_ptr<Texture> Create(Bitmap pixels);
    // Writable, white, and at first transparent. Writing a texel to it keeps only the texel's alpha.
    static std::shared_ptr<Texture> CreateCoverage(int width, int height);

    Texture(Key, std::string name, glm::ivec2 size);

    const std::string& Name() const { return m_Name; }
    glm::ivec2 Size() const { return m_Size; }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }

    // A position outside the picture reads as the nearest edge. The first read of a compressed picture decodes it.
    Color GetPixel(int x, int y) const;
    Rgba8 GetTexel(int x, int y) const;
    Bitmap CopyPixels() const;

    // Writes outside the picture are ignored; writing to a compressed one throws. They show after Apply.
    void SetPixel(int x, int y, Color color);
    void SetTexel(int x, int y, Rgba8 texel);
    // Writes a block of white whose alpha is `coverage`, such as a glyph. `corner` is the bottom left one;
    // `coverage` starts with the top row and has `pitch` bytes to a row.
    void SetCoverage(glm::ivec2 corner, glm::ivec2 size, const std::uint8_t* coverage, int pitch);
    // Costs nothing by itself: only the changed rows are uploaded, once, when the next frame is drawn.
    void Apply();

    // For the renderer.
    struct Rows {
        int begin = 0;
        int end = 0;
    };
    bool IsWritable() const { return m_Writable; }
    bool IsCoverage() const { return !m_Coverage.empty(); }
    // A coverage texture's alpha, a byte a pixel, row after row.
    std::span<const std::uint8_t> Coverage() const { return m_Coverage; }
    std::uint64_t Id() const { return m_Id; }
    std::uint32_t Revision() const { return m_Revision; }
    Rows RowsChangedSince(std::uint32_t revision) const;
    const Bitmap& Pixels() const;
    // Not of a coverage texture. Safe on any thread. A damaged picture gives an error line and transparent pixels.
    Bitmap Decode() const;
    // Likewise, but smaller and premultiplied.
    Bitmap DecodeReduced(glm::ivec2 size) const;

private:
    void RequireWritable() const;

    std::string m_Name;
    glm::ivec2 m_Size;
    std::uint64_t m_Id;
    std::function<SharedBytes()> m_ReadEncoded;
    mutable Bitmap m_Pixels;
    std::vector<std::uint8_t> m_Coverage;
    bool m_Writable = false;
    std::uint32_t m_Revision = 0;
    std::vector<std::uint32_t> m_RowRevisions;
};

} // namespace lk
