#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// Resident identity numbers (GB 11643-1999): 17 digits that start with a province and hold the birth date, and a check
// character.
namespace lk::IdentityNumber {

constexpr std::size_t kLength = 18;

// None unless the number is sound in every respect.
std::optional<std::chrono::year_month_day> BirthDate(std::string_view number);

} // namespace lk::IdentityNumber
