#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace lk {

class DrawList;

// Draws frames with no window and no display, one pixel to a screen unit. Throws if there is no GL.
// A process has at most one of these, or one Window.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    // Fetches the list's pictures with the patience that the window has in one frame. True once it has them all.
    bool Prepare(const DrawList& list);
    // Waits for the list's pictures, so the frame is always whole. A list equal to the last costs nothing.
    void Draw(const DrawList& list);
    // Draws, and returns the picture.
    Bitmap Capture(const DrawList& list);
    // The scene as it stands: `Screenshot().SavePng(file)`.
    Bitmap Screenshot();

    // How much graphics memory the pictures take.
    std::size_t TextureBytes() const;

private:
    struct Graphics;
    std::unique_ptr<Graphics> m_Graphics;
};

} // namespace lk
