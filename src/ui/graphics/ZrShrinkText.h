#pragma once

#include "ui/graphics/ZrText.h"

namespace lk {

// A ZrText that shrinks to fit exactly while its best-fit setting is on.
class ZrShrinkText : public ZrText {
protected:
    bool ShrinksToFit() const override { return IsBestFit(); }
};

} // namespace lk
