#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class Outline;
class RectMask;

// The components of one node that bear on how it is drawn and hit. But for the canvas, only enabled ones count.
struct CanvasParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Control* control = nullptr;
    Graphic* graphic = nullptr;
    Outline* outline = nullptr;
    RectMask* mask = nullptr;

    static CanvasParts Of(const Node& node);
};

// The common base of those components, which lets a walk over a canvas sort them out with one cast each.
class CanvasPart : public Component {
private:
    friend struct CanvasParts;

    virtual void Enlist(CanvasParts& parts) = 0;
};

} // namespace lk
