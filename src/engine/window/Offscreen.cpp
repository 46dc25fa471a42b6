/*
 * Draws a list into a render target through a hidden surface, and reads the pixels back on
 * request. Screenshot paints the canvases into a list and hands it to Capture, which calls Draw
 * first so that there is a target to read.
 */
#include "engine/window/Offscreen.h"

#include "engine/render/gl/Renderer.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/window/GlSurface.h"

namespace lk {

struct Offscreen::Graphics {
    // Declared first, so that its context is current before the renderer and the target are made
    // and outlives them both.
    GlSurface surface;
    Renderer renderer;
    std::optional<RenderTarget> target;
};

Offscreen::Offscreen()
    : m_Graphics(std::make_unique<Graphics>())
{
}

Offscreen::~Offscreen() = default;

bool Offscreen::Prepare(const DrawList& list)
{
    return m_Graphics->renderer.Prepare(list, {{}, list.ScreenSize()});
}

void Offscreen::Draw(const DrawList& list)
{
    auto& [surface, renderer, target] = *m_Graphics;
    if (target && renderer.IsShowing(list))
        return;
    const glm::ivec2 size = list.ScreenSize();
    if (!target) {
        GlSurface::MapSmallPicturesApart();
        target.emplace(size);
    } else if (target->Size() != size) {
        target.emplace(size);
    }
    renderer.Draw(list, target->Framebuffer(), {{}, size});
    // Nothing else makes the driver keep up, and the frames that it queues hold memory.
    glFinish();
}

Bitmap Offscreen::Capture(const DrawList& list)
{
    Draw(list);
    return m_Graphics->target->ReadPixels();
}

Bitmap Offscreen::Screenshot()
{
    DrawList list;
    PaintCanvases(list);
    return Capture(list);
}

std::size_t Offscreen::TextureBytes() const
{
    return m_Graphics->renderer.Textures().Bytes();
}

} // namespace lk
