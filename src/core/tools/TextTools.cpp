/*
 * Text helpers: digests, Base64, AES, random letters, numbers, durations and colours. The
 * cryptographic work is left to Crypto, and the functions here settle what happens at the edges,
 * such as empty text, a missing key or input that can't be parsed. Both duration formats share
 * TimeOfDay(), and GetColorHex() builds on ParseHtmlColor().
 */
#include "core/Tools.h"
#include "core/crypto/Crypto.h"
#include "core/extensions/TextExtensions.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Logging.h"

namespace lk::Tools {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"},   {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
};

std::string Md5Hex(std::string_view bytes)
{
    return Crypto::ToHex(Crypto::Digest("MD5", bytes));
}

std::chrono::hh_mm_ss<std::chrono::seconds> TimeOfDay(std::int64_t seconds)
{
    // The remainder keeps its sign: -90000 leaves -3600. hh_mm_ss then gives its parts without a
    // sign, here 1 hour, so the caller has to write the minus.
    return std::chrono::hh_mm_ss(std::chrono::seconds(seconds % kSecondsPerDay));
}

} // namespace

// Empty text gives an empty string and a warning, not the digest of zero bytes.
std::string md5(std::string_view text)
{
    if (!text.empty())
        return Md5Hex(text);
    LogWarning("需要 MD5 的字符串为空");
    return {};
}

std::string md5file(const std::filesystem::path& path)
{
    try {
        // Goes straight to Md5Hex(), so an empty file that could be read still gets a digest.
        if (const std::optional<std::string> bytes = ReadWholeFile(path))
            return Md5Hex(*bytes);
        // Caught just below, so a missing file and a failed read reach the caller in the same
        // form.
        throw std::runtime_error("There is no file " + path.string());
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("md5file() fail, error:{}", error.what()));
    }
}

std::string Base64Encode(std::string_view text)
{
    return Crypto::ToBase64(text);
}

std::string Base64Decode(std::string_view text)
{
    return Crypto::FromBase64(text);
}

std::optional<std::string> AesEncrypt(std::string_view text, std::string_view key, CipherMode mode)
{
    // Without a key there is no result, and Crypto isn't called.
    return key.empty() ? std::nullopt : Crypto::EncryptText(text, key, mode);
}

std::optional<std::string> AesDecrypt(std::string_view text, std::string_view key, CipherMode mode)
{
    return Crypto::DecryptText(text, key, mode);
}

std::string RandomString(int size, bool lowerCase)
{
    // A negative size counts as 0 and gives an empty string. Each letter starts as 'a' or 'A' and
    // is then moved on by a random offset.
    std::string letters(std::max(size, 0), lowerCase ? 'a' : 'A');
    for (char& letter : letters)
        letter = static_cast<char>(letter + Random::Range(0, 26));
    return letters;
}

int Str2Int(std::string_view text)
{
    // Text that isn't a number gives 0, which the caller can't tell from a real "0".
    return ParseInt(text).value_or(0);
}

// Days appear only when there are some: 3661 gives "01:01:01", and -90061 gives "-1.01:01:01".
std::string FormatTime(std::int64_t seconds)
{
    const std::int64_t days = std::abs(seconds / kSecondsPerDay);
    const auto time = TimeOfDay(seconds);
    return fmt::format("{}{}{:02}:{:02}:{:02}", seconds < 0 ? "-" : "", days > 0 ? fmt::format("{}.", days) : "",
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string FormatTime1(std::int64_t seconds, bool hms)
{
    const auto time = TimeOfDay(std::max<std::int64_t>(seconds, 0));
    // The hour is left out when it is zero, unless hms asks for it: 125 gives "02:05", or
    // "00:02:05" with hms, and 3725 gives "1:02:05". Negative time shows as zero.
    const std::string hour = time.hours() > 0h ? fmt::format("{}:", time.hours().count()) : hms ? "00:" : "";
    return fmt::format("{}{:02}:{:02}", hour, time.minutes().count(), time.seconds().count());
}

Color GetColorHex(std::string_view text)
{
    return ParseHtmlColor(text).value_or(kClear);
}

std::optional<Color> ParseHtmlColor(std::string_view text)
{
    // Names match in any case. Text that isn't a known name goes to Color::Parse as it was given.
    const auto named = std::ranges::find(kNamedColors, ToLower(text), [](const auto& color) { return color.first; });
    return Color::Parse(named != std::end(kNamedColors) ? named->second : text);
}

} // namespace lk::Tools
