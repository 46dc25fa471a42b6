/*
 * Stores a colour as bytes and converts it from and to floats; since it starts as opaque white,
 * `{.a = 40}` is white with alpha 40.
 */
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace lk {

// A colour in four bytes.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static Rgba8 From(glm::vec4 color)
    {
        // Clamps, then rounds: 0.5 gives 128, 2 gives 255, and a negative value or NaN fails the
        // first test and gives 0.
        const auto byte = [](float value) {
            return static_cast<std::uint8_t>(value > 0 ? (value < 1 ? value : 1) * 255 + 0.5f : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    glm::vec4 ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    bool operator==(const Rgba8&) const = default;
};

} // namespace lk
