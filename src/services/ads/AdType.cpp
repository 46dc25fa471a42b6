/*
 * Translates between ad network keys and their names by a linear search of one constant table. The
 * table has static storage, so the span and the names handed out stay valid.
 */
#include "services/ads/AdType.h"

#include <algorithm>

namespace lk {

namespace {

using enum ADTYPE;

// A key without an entry here turns into an empty name and cannot be parsed.
constexpr NamedAdType kAdTypes[] = {
    {A_Auto, "A_Auto"},         {A_OPPO, "A_OPPO"},     {A_VIVO, "A_VIVO"},         {A_GDT, "A_GDT"},
    {A_M4399, "A_M4399"},       {A_TTAd, "A_TTAd"},     {A_Admob, "A_Admob"},       {A_EngineAd, "A_EngineAd"},
    {A_VungleAd, "A_VungleAd"}, {A_QMB, "A_QMB"},       {A_FaceBook, "A_FaceBook"}, {A_MTGAD, "A_MTGAD"},
    {A_PikeAD, "A_PikeAD"},     {A_Xiaomi, "A_Xiaomi"}, {A_Config, "A_Config"},
};

} // namespace

std::span<const NamedAdType> AllAdTypes()
{
    return kAdTypes;
}

std::string_view ToString(ADTYPE type)
{
    const auto found = std::ranges::find(kAdTypes, type, &NamedAdType::type);
    return found != std::end(kAdTypes) ? found->name : "";
}

std::optional<ADTYPE> ParseAdType(std::string_view name)
{
    // The match is exact: "A_GDT" is found, "a_gdt" gives nullopt.
    const auto found = std::ranges::find(kAdTypes, name, &NamedAdType::name);
    return found != std::end(kAdTypes) ? std::optional(found->type) : std::nullopt;
}

} // namespace lk
