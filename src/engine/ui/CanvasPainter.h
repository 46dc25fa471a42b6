#pragma once

namespace lk {

class DrawList;

// Fills the list afresh with every canvas. Text is rasterised for that many window pixels to a screen unit.
// A frame in which nothing has changed allocates nothing.
void PaintCanvases(DrawList& list, float pixelsPerScreenUnit = 1);

// What the latest painting was given.
float PixelsPerScreenUnit();

} // namespace lk
