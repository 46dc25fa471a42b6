#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <algorithm>

namespace lk {

namespace {

// Enough for the logo, which should not wait for megabytes to be cleared and uploaded.
constexpr int kFirstSide = 250;
// Room for several screens of text at the design size, in 1 MB.
constexpr int kUsualSide = 1000;
constexpr int kLargestSide = 4000;
// Each quad takes in a clear rim, so that a glyph that moves or turns keeps a smooth edge.
constexpr int kRim = 1;

} // namespace

GlyphAtlas& GlyphAtlas::Shared()
{
    static GlyphAtlas atlas(kFirstSide);
    return atlas;
}

GlyphAtlas::GlyphAtlas(int side)
    : m_Side(side)
{
    StartAgain();
}

GlyphAtlas::Entry GlyphAtlas::Find(Font& font, uint32_t glyph, int pixelSize, int stroke)
{
    const std::tuple key(&font, glyph, pixelSize, stroke);
    if (const auto known = m_Entries.find(key); known != m_Entries.end())
        return known->second;

    const GlyphBitmap bitmap = font.Rasterise(glyph, pixelSize, stroke);
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * kRim;
    const glm::ivec2 corner = Reserve(size);
    m_Texture->SetCoverage(corner + kRim, {bitmap.width, bitmap.height}, bitmap.coverage.data(), bitmap.width);
    m_Texture->Apply();

    const glm::vec2 min(bitmap.left - kRim, bitmap.top - bitmap.height - kRim);
    const auto side = static_cast<float>(m_Side);
    return m_Entries[key] = {min, min + glm::vec2(size), glm::vec2(corner) / side, glm::vec2(corner + size) / side};
}

bool GlyphAtlas::Grow()
{
    if (2 * m_Side > kLargestSide)
        return false;
    m_Side *= 2;
    StartAgain();
    return true;
}

void GlyphAtlas::StartAgain()
{
    m_Texture = Texture::CreateCoverage(m_Side, m_Side);
    m_Entries.clear();
    m_Cursor = {};
    m_RowHeight = 0;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size)
{
    if (m_Cursor.x + size.x > m_Side)
        m_Cursor = {0, m_Cursor.y + std::exchange(m_RowHeight, 0)};
    if (m_Cursor.y + size.y > m_Side || size.x > m_Side) {
        m_Side = std::max(m_Side, kUsualSide);
        StartAgain();
    }

    const glm::ivec2 corner = m_Cursor;
    m_Cursor.x += size.x;
    m_RowHeight = std::max(m_RowHeight, size.y);
    return corner;
}

} // namespace lk
