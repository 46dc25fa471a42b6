#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lk {

// The key of an ad network. A_Auto stands for any network, A_Config for a choice by the configured weights.
enum class ADTYPE {
    A_Auto = 0,
    A_OPPO = 1,
    A_VIVO = 2,
    A_GDT = 3,
    A_M4399 = 4,
    A_TTAd = 5,
    A_Admob = 6,
    A_EngineAd = 7,
    A_VungleAd = 8,
    A_QMB = 9,
    A_FaceBook = 10,
    A_MTGAD = 11,
    A_PikeAD = 12,
    A_Xiaomi = 13,
    A_Config = 100,
};

struct NamedAdType {
    ADTYPE type;
    std::string_view name;
};

// In the order of declaration.
std::span<const NamedAdType> AllAdTypes();
std::string_view ToString(ADTYPE type);
std::optional<ADTYPE> ParseAdType(std::string_view name);

// Whether the key leaves the choice of network open.
constexpr bool IsAnyNetwork(ADTYPE type)
{
    return type == ADTYPE::A_Auto || type == ADTYPE::A_Config;
}

} // namespace lk
