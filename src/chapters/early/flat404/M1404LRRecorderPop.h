#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

// The close-up of the tape recorder. All that it does is in its scene.
class M1404LRRecorderPop : public BagPopBase {};

} // namespace lk
