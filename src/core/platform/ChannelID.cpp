#include "core/platform/ChannelID.h"

#include "core/extensions/TextExtensions.h"

namespace lk {

namespace {

using enum ChannelID;

constexpr std::pair<ChannelID, std::string_view> kNames[] = {
    {None, "None"},
    {Oppo, "Oppo"},
    {Vivo, "Vivo"},
    {HuaWei, "HuaWei"},
    {Xiaomi, "Xiaomi"},
    {TX, "TX"},
    {UC, "UC"},
    {MZ, "MZ"},
    {M4399, "M4399"},
    {Samsung, "Samsung"},
    {Baidu, "Baidu"},
    {Nubia, "Nubia"},
    {Qihoo360, "Qihoo360"},
    {YYH, "YYH"},
    {TapTap, "TapTap"},
    {HYKB, "HYKB"},
    {YLH, "YLH"},
    {M233, "M233"},
    {IOS_EN, "IOS_EN"},
    {IOS_CN, "IOS_CN"},
    {GooglePlay, "GooglePlay"},
    {QBM, "QBM"},
    {ByteMini, "ByteMini"},
    {WxMini, "WxMini"},
    {QQMini, "QQMini"},
    {VivoMini, "VivoMini"},
    {OppoMini, "OppoMini"},
    {Other, "Other"},
    {WhiteFree, "WhiteFree"},
};

} // namespace

std::string ToString(ChannelID channel)
{
    for (const auto& [member, name] : kNames) {
        if (member == channel)
            return std::string(name);
    }
    return std::to_string(static_cast<int>(channel));
}

ChannelID ParseChannelID(std::string_view name)
{
    for (const auto& [member, memberName] : kNames) {
        if (memberName == name)
            return member;
    }
    return static_cast<ChannelID>(ParseInt(name).value_or(0));
}

} // namespace lk
