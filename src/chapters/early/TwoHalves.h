#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

#include <vector>

namespace lk {

class PopBase;

// A close-up of two halves side by side on one backdrop, as the sugar painter's table and Granny He's vase table are:
// one half is shown at a time, and turning slides the backdrop to the other, with the lens put away while it slides.
// It works on the close-up's own fields, which its scene fills.
struct TwoHalves {
    std::vector<Ref<Node>>& halves;
    Ref<Node>& backdrop;
    bool& isRight;
    bool& isTurning;
    // How far the backdrop stands off the middle for either half.
    float offset;

    // Shows the half that `isRight` names, with the backdrop there at once.
    void Show() const;
    // Slides to the half asked for and then calls `turned`. False, with nothing done, when the backdrop is there
    // already or still sliding, or the close-up has no second half.
    bool Turn(bool toRight, PopBase& pop, Action turned) const;
};

} // namespace lk
