#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace lk {

// A hit box: a rectangle that draws nothing and takes taps.
class ZrImageBox : public Graphic {
private:
    void BuildMesh(Mesh&) override {}
};

} // namespace lk
