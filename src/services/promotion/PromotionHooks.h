#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace lk {

// What cross-promotion needs of Authentication_Flow. The application connects each at start-up.
struct PromotionHooks {
    static inline std::function<bool()> isEn;
    static inline std::function<void(Ref<Node>)> addChild;
    static inline std::function<void(Ref<Node>)> removeChild;
};

} // namespace lk
