#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace lk {

// Something other than the window to draw on, with a stencil for masks.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return m_Size; }
    GLuint Framebuffer() const { return m_Framebuffer.Name(); }
    GLuint Color() const { return m_Color.Name(); }
    Bitmap ReadPixels() const;

private:
    glm::ivec2 m_Size;
    GlTextureName m_Color;
    GlRenderbuffer m_Stencil;
    GlFramebuffer m_Framebuffer;
};

} // namespace lk
