#pragma once

#include "engine/ui/graphics/Image.h"

namespace lk {

// Lets touches through where the picture on its node is nearly clear.
class IrregularImage : public Component {
private:
    void Start() override { GetComponent<Image>()->SetAlphaHitThreshold(0.2f); }
};

} // namespace lk
