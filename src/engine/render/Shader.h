#pragma once

#include <glm/glm.hpp>

#include <span>
#include <string_view>
#include <vector>

namespace lk {

// One of the built-in ways to colour a graphic, and the material properties that it reads. Shader.cpp lists them.
struct Shader {
    static constexpr std::size_t kMaxProperties = 6;

    // A float is the x of a vector.
    struct Property {
        std::string_view name;
        glm::vec4 initial;
    };

    std::string_view name;
    std::vector<Property> properties;
    // If the material has a texture of this name, it is drawn in place of the graphic's own.
    std::string_view textureProperty;
    // The body of a GLSL function that returns a premultiplied colour.
    std::string_view source;

    static std::span<const Shader> All();
    static const Shader& Default();
    static const Shader* Find(std::string_view name);
};

} // namespace lk
