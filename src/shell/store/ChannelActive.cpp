/*
 * Decides at wake-up whether a node stays, by comparing the ticked channels with the build's own.
 * One table drives both the field binding and that test.
 */
#include "shell/store/ChannelActive.h"

#include "core/Tools.h"

namespace lk {

struct ChannelActive::Box {
    std::string_view name;
    bool ChannelActive::* ticked;
};

std::span<const ChannelActive::Box> ChannelActive::Boxes()
{
    using C = ChannelActive;
    // Each name is used as the field's name and as the text for ParseChannelID, so a new channel
    // needs a flag and a row here.
    static constexpr Box kBoxes[]{
        {"Oppo", &C::Oppo},       {"Vivo", &C::Vivo},
        {"HuaWei", &C::HuaWei},   {"Xiaomi", &C::Xiaomi},
        {"M4399", &C::M4399},     {"TapTap", &C::TapTap},
        {"HYKB", &C::HYKB},       {"IOS_EN", &C::IOS_EN},
        {"IOS_CN", &C::IOS_CN},   {"GooglePlay", &C::GooglePlay},
        {"QBM", &C::QBM},         {"TX", &C::TX},
        {"UC", &C::UC},           {"MZ", &C::MZ},
        {"Samsung", &C::Samsung}, {"Baidu", &C::Baidu},
        {"Nubia", &C::Nubia},     {"Qihoo360", &C::Qihoo360},
        {"YYH", &C::YYH},         {"YLH", &C::YLH},
    };
    return kBoxes;
}

void ChannelActive::Describe(Class<ChannelActive>& c)
{
    for (const Box& box : Boxes())
        c.Field(box.name, box.ticked);
}

void ChannelActive::Awake()
{
    // One match is enough; with nothing ticked the node is switched off.
    SetActive(std::ranges::any_of(
        Boxes(), [this](const Box& box) { return this->*box.ticked && ParseChannelID(box.name) == Tools::Channel(); }));
}

} // namespace lk
