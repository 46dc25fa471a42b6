#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace lk {

class Texture;

// A picture as the scene uses it: a whole texture, and how it is laid out. Held by shared_ptr.
struct Sprite {
    // The edges that keep their size when the picture is drawn sliced, in canvas units.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    std::string name;
    std::shared_ptr<Texture> texture;
    // The native size in canvas units; the texture may have more pixels than that.
    glm::vec2 size{};
    Border border{};
    glm::vec2 pivot{0.5f};
};

} // namespace lk
