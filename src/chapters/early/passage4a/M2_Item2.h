#pragma once

#include "core/extensions/CustomArrays.h"
#include "puzzle/locks/BagPopBase.h"

namespace lk {

class Image;

// The fortune slip from the money box, out of the bag. For each tile of the door panel of 404 it shows a line where
// the tile is to be mirrored left to right and a broken line where it is to be turned upside down.
class M2_Item2 : public BagPopBase {
public:
    static void Describe(Class<M2_Item2>& c);

    void Init(std::span<const std::string> itemNames = {}) override;

    // Where the door keeps its tiles' goal.
    static constexpr const char* kMirrored = "M2P4ADoorLockm_Key";
    static constexpr const char* kUpsideDown = "M2P4ADoorLockm_Key2";

private:
    void DrawTheDoorsTiles() const;

    std::vector<Ref<Image>> m_LineImage;
    std::vector<Ref<Image>> m_BreakLineImage;
    // The door's groups of tiles, as its frame takes them in.
    std::vector<CustomArrays> m_MoveIndexArray;
};

} // namespace lk
