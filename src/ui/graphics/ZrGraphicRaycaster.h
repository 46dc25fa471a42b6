#pragma once

#include "engine/ui/GraphicRaycaster.h"

namespace lk {

// Reports only the topmost graphic of its canvas, and stops looking once it has found it.
class ZrGraphicRaycaster : public GraphicRaycaster {
private:
    std::size_t MaxHits() const override { return 1; }
};

} // namespace lk
