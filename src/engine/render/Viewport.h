#pragma once

#include <glm/glm.hpp>

namespace lk {

// The part of a window, in pixels from its bottom left, that shows the game's screen.
struct Viewport {
    glm::ivec2 corner{};
    glm::ivec2 size{};

    // The largest centred one that keeps the screen's shape.
    static Viewport Letterbox(glm::ivec2 window, glm::vec2 screen)
    {
        const glm::vec2 scales = glm::vec2(window) / screen;
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(screen * glm::min(scales.x, scales.y))), 1);
        return {(window - size) / 2, size};
    }

    bool operator==(const Viewport&) const = default;
};

} // namespace lk
