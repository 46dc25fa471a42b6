#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

class Image;

// The fortune slip from the money box, out of the bag. For each tile of the door panel of 404 it shows a line where
// the tile is to be mirrored left to right and a broken line where it is to be turned upside down. Until the door has
// drawn its tiles the slip is blank.
class M2_Item2 : public BagPopBase {
public:
    static void Describe(Class<M2_Item2>& c);

    void Init(std::span<const std::string> itemNames = {}) override;

private:
    std::vector<Ref<Image>> m_LineImage;
    std::vector<Ref<Image>> m_BreakLineImage;
};

} // namespace lk
