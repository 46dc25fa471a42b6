#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace lk {

class Image;
struct Sprite;

// Qiao Lin's drawing of the dough figures: each figure of the stall's answer, drawn in the colour of its slot and
// scattered over the sheet. Where they lie is drawn by whichever view of the drawing shows first, and kept, so that
// the bag's drawing and the hint agree.
struct TreasureClue {
    std::vector<Ref<Image>> m_TreasureImage;
    std::vector<std::shared_ptr<Sprite>> m_TreasureSprite;
    std::vector<Color> m_ItemColor;
    std::vector<Ref<Node>> m_Positon;

    // The stall's answer, or none before the stall has drawn it.
    static std::optional<std::vector<int>> Answer();

    // Draws nothing, and hides the treasures, until the stall has drawn its answer.
    void DrawTreasures() const;
};

} // namespace lk
