/*
 * Sets up a texture to draw into, with a stencil beside it, and reads its pixels back.
 * Construction leaves the new framebuffer bound, and ReadPixels binds it too, so a caller must
 * select its own target again afterwards.
 */
#include "engine/render/gl/RenderTarget.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lk {

RenderTarget::RenderTarget(glm::ivec2 size)
    : m_Size(size)
{
    glBindTexture(GL_TEXTURE_2D, Color());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glBindRenderbuffer(GL_RENDERBUFFER, m_Stencil.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);

    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Color(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Stencil.Name());
    // If this throws, the members are already built, so their destructors free the GL names.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {} x {} pixels", size.x, size.y));
}

Bitmap RenderTarget::ReadPixels() const
{
    Bitmap bitmap(m_Size, {});
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    // GL hands over the bottom row first, and the rows stay in that order.
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

} // namespace lk
