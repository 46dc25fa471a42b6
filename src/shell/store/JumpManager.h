#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Opens the players' group and the store pages, by the channel name of the analytics settings. It is a component
// only so that buttons can be bound to it.
class JumpManager : public Component {
public:
    static void Describe(Class<JumpManager>& c);

    static std::string channel();

    static void QQ();
    static void TapTap();
    static void WeiBo() {}
    // The product's page.
    static void Dz();
    static void MoreGame();
    static bool HasMoreGame();
    static bool HasQQ();
};

} // namespace lk
