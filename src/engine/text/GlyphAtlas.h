#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace lk {

class Font;
class Texture;

// The glyphs drawn so far, packed in rows on one texture. When that is full the atlas starts again on a new one, so
// its memory does not grow with the text that has been read.
class GlyphAtlas {
public:
    struct Entry {
        glm::vec2 min{}; // corners relative to the pen, in pixels
        glm::vec2 max{};
        glm::vec2 uvMin{};
        glm::vec2 uvMax{};
    };

    static GlyphAtlas& Shared();

    explicit GlyphAtlas(int side);

    // The entry lies on the texture as it is after this call.
    Entry Find(Font& font, uint32_t glyph, int pixelSize, int stroke = 0);
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    // Starts again on a larger texture, for a text that does not fit an empty one. False if it is at its largest.
    bool Grow();

private:
    void StartAgain();
    glm::ivec2 Reserve(glm::ivec2 size);

    int m_Side;
    std::shared_ptr<Texture> m_Texture;
    std::map<std::tuple<const Font*, uint32_t, int, int>, Entry> m_Entries;
    glm::ivec2 m_Cursor{};
    int m_RowHeight = 0;
};

} // namespace lk
