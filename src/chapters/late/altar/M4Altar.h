#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

// Granny He's altar on the top landing. Everything in it is the room's own data: the offerings, the figures to light
// and the lanterns whose numbers open the roof door.
class M4Altar : public MPanelBase {
public:
    static void Describe(Class<M4Altar>&) {}
};

} // namespace lk
