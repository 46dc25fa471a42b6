#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

// Granny He's note, out of the bag. Putting it away on the landing makes Su Li think of the mailbox downstairs.
class M1_Item24 : public BagPopBase {
public:
    void OnClose() override;
};

} // namespace lk
