/*
 * Looks values up by key in fetchedValues and converts them; the typed getters go through
 * GetString, so before the fetch completes they see an empty text.
 */
#include "data/remote/RemoteConfig.h"

#include "core/extensions/TextExtensions.h"
#include "engine/base/Logging.h"

#include <charconv>

namespace lk::RemoteConfig {
namespace {

constexpr std::array booleanTruePattern{"1", "true", "t", "yes", "y", "on"};
// The empty text is listed, so a key that is absent or not yet fetched reads as false.
constexpr std::array booleanFalsePattern{"0", "false", "f", "no", "n", "off", ""};

[[noreturn]] void ThrowNotA(std::string_view kind, std::string_view value)
{
    throw std::invalid_argument(fmt::format("ConfigValue '{}' is not a {} value", value, kind));
}

} // namespace

std::string GetString(std::string_view key)
{
    if (!isFetchComplete) {
        LogInfo("The remote configuration has not been fetched: '{}' is empty", key);
        return {};
    }
    const auto found = fetchedValues.find(key);
    return found != fetchedValues.end() ? found->second : "";
}

std::string GetVersion()
{
    return GetString("Version");
}

bool GetBoolean(std::string_view key)
{
    const std::string value = GetString(key);
    // The comparison is with a std::string, so it goes by characters, not by pointer. "YES" is
    // true, and "2" matches neither list and throws.
    if (std::ranges::count(booleanTruePattern, ToLower(value)))
        return true;
    if (std::ranges::count(booleanFalsePattern, ToLower(value)))
        return false;
    ThrowNotA("boolean", value);
}

std::int64_t LongValue(std::string_view key)
{
    const std::string value = GetString(key);
    if (const auto number = ParseLong(value))
        return *number;
    ThrowNotA("long", value);
}

double DoubleValue(std::string_view key)
{
    const std::string value = GetString(key);
    std::string_view digits = Trim(value);
    // from_chars accepts no leading plus sign, so "+1.5" is read as "1.5".
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The whole text must be used up: "1.5x" stops at the x and throws, as does a number out of
    // range.
    if (error != std::errc{} || end != digits.end())
        ThrowNotA("double", value);
    return number;
}

} // namespace lk::RemoteConfig
