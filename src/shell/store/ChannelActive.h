#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Its node stays active only on the channels that are ticked.
class ChannelActive : public Component {
public:
    static void Describe(Class<ChannelActive>& c);

private:
    struct Box;

    void Awake() override;

    static std::span<const Box> Boxes();

    bool Oppo = false, Vivo = false, HuaWei = false, Xiaomi = false, M4399 = false, TapTap = false, HYKB = false;
    bool IOS_EN = false, IOS_CN = false, GooglePlay = false, QBM = false, TX = false, UC = false, MZ = false;
    bool Samsung = false, Baidu = false, Nubia = false, Qihoo360 = false, YYH = false, YLH = false;
};

} // namespace lk
