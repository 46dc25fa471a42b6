#pragma once

#include <string>
#include <string_view>

namespace lk {

// The store through which a build is distributed.
enum class ChannelID {
    None = 0,
    Oppo = 1,
    Vivo = 2,
    HuaWei = 3,
    Xiaomi = 4,
    TX = 5,
    UC = 6,
    MZ = 7,
    M4399 = 8,
    Samsung = 9,
    Baidu = 10,
    Nubia = 11,
    Qihoo360 = 12,
    YYH = 13,
    TapTap = 14,
    HYKB = 15,
    YLH = 16,
    M233 = 17,
    IOS_EN = 30,
    IOS_CN = 30,
    GooglePlay = 40,
    QBM = 50,
    ByteMini = 60,
    WxMini = 61,
    QQMini = 62,
    VivoMini = 63,
    OppoMini = 64,
    Other = 90,
    WhiteFree = 100,
};

// The member's name, or the number for a value without one.
std::string ToString(ChannelID channel);

// Reads an exact member name or a number; anything else is None.
ChannelID ParseChannelID(std::string_view name);

} // namespace lk
