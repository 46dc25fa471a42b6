#pragma once

#include "chapters/early/sweetshop/TreasureClue.h"
#include "puzzle/locks/BagPopBase.h"

namespace lk {

// Qiao Lin's drawing, from the bag: the dough figures in the colours of the three of us.
class M2_Item34 : public BagPopBase, public TreasureClue {
public:
    static void Describe(Class<M2_Item34>& c);

    void Init(std::span<const std::string> itemNames = {}) override;
    void OnOpen() override;
};

} // namespace lk
