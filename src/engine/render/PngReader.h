#pragma once

#include "engine/render/Bitmap.h"

struct png_struct_def;
struct png_info_def;

namespace lk {

// Reads a PNG row by row, so that the result is the only copy of its pixels. Everything throws if it is damaged.
class PngReader {
public:
    explicit PngReader(std::span<const std::byte> encoded);

    glm::ivec2 Size() const { return m_Size; }

    // One of these, once.
    Bitmap Read();
    // Premultiplied. Blends neighbours as a graphics card would, so it suits down to half the size.
    Bitmap ReadReduced(glm::ivec2 size);

private:
    struct Decoder {
        Decoder();
        Decoder(const Decoder&) = delete;
        ~Decoder();

        png_struct_def* png;
        png_info_def* info;
    };

    void ReadRow(Rgba8* row);

    std::span<const std::byte> m_Unread;
    Decoder m_Decoder;
    glm::ivec2 m_Size{};
};

} // namespace lk
