#pragma once

#include "engine/render/Rgba8.h"

#include <filesystem>
#include <span>
#include <vector>

namespace lk {

// Pixels in memory: row 0 is the bottom one, and alpha is not premultiplied.
struct Bitmap {
    glm::ivec2 size{};
    std::vector<Rgba8> pixels;

    Bitmap() = default;
    Bitmap(glm::ivec2 size, Rgba8 fill);

    // Reads a PNG or a JPEG, on any thread. Throws if the bytes are neither.
    static Bitmap Decode(std::span<const std::byte> encoded);
    // Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }
    Rgba8& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Rgba8& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
};

// `to` may be `from`.
void Premultiply(const Rgba8* from, Rgba8* to, int count);

} // namespace lk
