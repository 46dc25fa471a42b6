#include "compliance/verification/IdentityNumber.h"

#include "core/Log.h"
#include "core/extensions/TextExtensions.h"

#include <algorithm>
#include <array>

namespace lk::IdentityNumber {

namespace {

constexpr std::array kProvinces = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                   44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
constexpr std::array kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";

char CheckCharacter(std::string_view digits)
{
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i)
        sum += (digits[i] - '0') * kWeights[i];
    return kCheckCharacters[sum % kCheckCharacters.size()];
}

} // namespace

std::optional<std::chrono::year_month_day> BirthDate(std::string_view number)
{
    if (number.size() != kLength)
        return std::nullopt;
    const std::string_view digits = number.substr(0, kWeights.size());
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
        Log::i("CheckChinaIDCardNumber 身份证校验失败: not all digits");
        return std::nullopt;
    }

    const auto field = [digits](std::size_t first, std::size_t count) {
        return *ParseInt(digits.substr(first, count));
    };
    const std::chrono::year_month_day birth = std::chrono::year(field(6, 4)) / field(10, 2) / field(12, 2);
    const bool isSound = std::ranges::count(kProvinces, field(0, 2)) > 0 && birth.ok() && int(birth.year()) > 0
                         && ToLower(number).back() == CheckCharacter(digits);
    return isSound ? std::optional(birth) : std::nullopt;
}

} // namespace lk::IdentityNumber
