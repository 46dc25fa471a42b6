#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <span>

namespace lk {

class Texture;

// A picture in graphics memory, premultiplied so that filtering leaves no fringe round transparent parts.
class GlTexture {
public:
    // Rows of a picture, ready to upload. They can be prepared on any thread.
    struct Strip {
        Strip(const Bitmap& picture, int beginRow, int endRow);
        // All of a compressed one, at its own size or at the reduced one.
        Strip(const Texture& texture, bool reduced);

        int firstRow = 0;
        Bitmap pixels;
    };

    // Two thirds of the size: one pixel to a unit, for a picture that is packed at the usual resolution.
    static glm::ivec2 ReducedSize(glm::ivec2 size);

    // Coverage is one byte a pixel, and reads as premultiplied white.
    enum class Format { Rgba, Coverage };

    explicit GlTexture(glm::ivec2 size, Format format = Format::Rgba);

    void Upload(const Strip& strip);
    // Rows [beginRow, endRow) of a coverage texture of this size.
    void UploadCoverage(std::span<const std::uint8_t> coverage, int beginRow, int endRow);
    void Bind(int unit) const;

    GLuint Name() const { return m_Name.Name(); }
    // The share of the storage that the picture takes up.
    glm::vec2 UvScale() const;

private:
    GlTextureName m_Name;
    glm::ivec2 m_Size;
};

} // namespace lk
