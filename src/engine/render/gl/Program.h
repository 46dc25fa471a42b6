#pragma once

#include "engine/render/DrawList.h"

#include <GLES3/gl3.h>

namespace lk {

// A shader compiled for the graphics driver. Throws if the driver refuses it.
class Program {
public:
    // The two shaders that only the renderer uses.
    static const Shader& MaskShader();
    static const Shader& FilterShader();

    Program(const Shader& shader, std::size_t textureCount);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use(glm::vec2 screenSize, const glm::mat3x2& toLocal, std::span<const glm::vec4> properties,
             std::span<const glm::vec2> uvScales) const;

private:
    GLuint m_Name = 0;
    GLint m_ScreenSize = -1;
    GLint m_ToLocal = -1;
    GLint m_Properties = -1;
    GLint m_UvScales = -1;
};

} // namespace lk
