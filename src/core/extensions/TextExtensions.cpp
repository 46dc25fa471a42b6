/*
 * Parses, formats, splits and filters UTF-8 text. The number parsers trim their input, peel off
 * what std::from_chars cannot read and hand the rest to ParseWhole; a failure travels up as an
 * empty optional until ToInt, ToLong or ToFloat replaces it with the caller's default. Splitting
 * and replacing go byte by byte, while the regex split and the emoji filter first decode to code
 * points. Apart from the language hook and one shared string builder, the functions keep no state.
 */
#include "core/extensions/TextExtensions.h"

#include "core/CoreHooks.h"
#include "core/Log.h"
#include "engine/base/Utf8.h"

#include <unicode/uchar.h>

#include <charconv>
#include <regex>

namespace lk {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// std::from_chars stops at the first character it cannot use, so the end must be compared too:
// "12x" reads 12 but leaves the "x" and gives none. A number outside the range of T gives none as
// well.
template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text)
{
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so the plus is removed here. "+-5" keeps it and
    // fails, where removing it would let it pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseWhole<T>(text);
}

// Takes the mark off whichever end of the text has it.
bool StripEitherEnd(std::string_view& text, std::string_view mark)
{
    // Takes one mark at most, the front one first: "+3+" becomes "3+", which later fails to parse.
    if (text.starts_with(mark))
        text = Trim(text.substr(mark.size()));
    else if (text.ends_with(mark))
        text = Trim(text.substr(0, text.size() - mark.size()));
    else
        return false;
    return true;
}

// Takes off the sign in any of its forms, and tells whether it was negative.
bool StripSign(std::string_view& text)
{
    // Brackets alone mean negative, as in "(3)". A sign inside them stays in the text, so
    // ParseFloat rejects "(-3)".
    if (text.starts_with('(') && text.ends_with(')')) {
        text = Trim(text.substr(1, text.size() - 2));
        return true;
    }
    return !StripEitherEnd(text, "+") && StripEitherEnd(text, "-");
}

// The class test covers private-use and unassigned code points. What counts as unassigned follows
// the Unicode tables of the ICU library in use.
bool IsEmoji(char32_t codePoint)
{
    constexpr char32_t kLastOfBasicPlane = 0xFFFF;
    constexpr char32_t kFirstDingbat = 0x2702;
    constexpr char32_t kLastDingbat = 0x27B0;
    return codePoint > kLastOfBasicPlane || (codePoint >= kFirstDingbat && codePoint <= kLastDingbat)
           || (U_GET_GC_MASK(codePoint) & (U_GC_CO_MASK | U_GC_CN_MASK)) != 0;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    // For blank text the first search finds nothing and the minimum turns that into the full
    // length, leaving an empty view; npos + 1 then wraps to 0. The result points into the caller's
    // characters and must not outlive them.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starting with one piece means n separators give n + 1 pieces: "a,,b" gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` is found at 0 every time and would loop forever, so it leaves the text
    // unchanged. Each match is cut off the front before the next search: "aaa" with "aa" replaced
    // by "a" gives "aa".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    constexpr std::string_view kCurrency = "¤";
    text = Trim(text);
    // The currency mark may stand outside the sign, as in "¤-3", or inside it, as in "-¤3". It is
    // looked for on both sides of StripSign but removed only once.
    const bool hadCurrency = StripEitherEnd(text, kCurrency);
    const bool negative = StripSign(text);
    if (!hadCurrency)
        StripEitherEnd(text, kCurrency);
    // With the sign already gone, the rest must start like a plain number. This keeps out a second
    // minus, as in "--3", and the words "inf" and "nan", which std::from_chars would accept.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.'))
        return std::nullopt;

    // Group separators belong before the point and the exponent.
    const std::size_t groupsEnd = std::min(text.find_first_of(".eE"), text.size());
    std::string digits(text.substr(0, groupsEnd));
    std::erase(digits, ',');
    const std::optional<float> value = ParseWhole<float>(digits.append(text.substr(groupsEnd)));
    return value && negative ? -*value : value;
}

int EngineExtensions::ToInt(std::string_view text, int defaultValue)
{
    // Cuts at the point only if there is just one; without any, both searches give npos and the
    // whole text stays. "1.2.3" is left whole, fails to parse and gives the default.
    if (const std::size_t point = text.find('.'); point == text.rfind('.'))
        text = text.substr(0, point);
    return ParseInt(text).value_or(defaultValue);
}

std::int64_t EngineExtensions::ToLong(std::string_view text, std::int64_t defaultValue)
{
    return ParseLong(text).value_or(defaultValue);
}

float EngineExtensions::ToFloat(std::string_view text, float defaultValue)
{
    return ParseFloat(text).value_or(defaultValue);
}

std::string EngineExtensions::ToDayHourMin(std::int64_t seconds)
{
    const int total = static_cast<int>(seconds);
    const int minutes = total / 60;
    const int hours = minutes / 60;
    // Smaller units are dropped, not rounded: 90000 s is 25 hours and reads 1天1时.
    if (hours >= 24)
        return fmt::format("{0}天{1}时", hours / 24, hours % 24);
    if (hours > 0)
        return fmt::format("{0}时{1}分", hours, minutes % 60);
    if (minutes > 0)
        return fmt::format("{0}分{1}秒", minutes, total % 60);
    return fmt::format("{0}秒", total);
}

std::string EngineExtensions::ToMinSecond(std::int64_t seconds)
{
    const int total = static_cast<int>(seconds);
    // Minutes do not roll over into hours: 3725 s reads "62:05".
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

std::string EngineExtensions::GetLastSuffix(std::string_view text, std::string_view separator)
{
    const std::size_t position = text.rfind(separator);
    // Skips one byte, not the whole separator: "a::b" with "::" gives ":b".
    return std::string(position < text.size() ? text.substr(position + 1) : "");
}

std::vector<std::string> EngineExtensions::Split_Regex(std::string_view text, std::string_view pattern)
{
    // Wide, so that a class such as [，。] matches characters and not their bytes.
    const auto widen = [](std::string_view narrow) {
        const std::u32string codePoints = Utf8::Decode(narrow);
        return std::wstring(codePoints.begin(), codePoints.end());
    };
    const std::wstring wide = widen(text);
    const std::wregex separator(widen(pattern));

    std::vector<std::string> pieces;
    std::size_t begin = 0;
    // Each wide character is one code point, so match positions count code points, not bytes. The
    // pieces are therefore cut with Utf8::Substring; std::string_view::substr would cut in the
    // wrong place after any non-ASCII character.
    for (std::wsregex_iterator match(wide.begin(), wide.end(), separator), end; match != end; ++match) {
        pieces.emplace_back(Utf8::Substring(text, begin, match->position() - begin));
        begin = match->position() + match->length();
    }
    pieces.emplace_back(Utf8::Substring(text, begin));
    return pieces;
}

std::string Extension::ToLanguage(std::string_view id)
{
    const auto& getText = CoreHooks::Get().getText;
    // Until the hook is set, the id itself is the text.
    return getText ? getText(id) : std::string(id);
}

std::string ExtendMethods::FilterEmoji(std::string_view text)
{
    std::u32string codePoints = Utf8::Decode(text);
    std::erase_if(codePoints, IsEmoji);
    return Utf8::Encode(codePoints);
}

std::string ExtendMethods::ToSpriteText(std::string_view name)
{
    constexpr std::string_view kOpening = "<Sprite=";
    // A name that already holds a tag is only logged; it is still wrapped again.
    if (name.find(kOpening) != std::string_view::npos)
        Log::e("==图文混排重复转换");
    return StringUtil::Concat(kOpening, name, "/>");
}

std::string ExtendMethods::SplitLast(std::string_view text, char separator)
{
    // Without a separator, npos + 1 wraps to 0 and the whole text is kept.
    return std::string(text.substr(text.rfind(separator) + 1));
}

std::string ExtendMethods::SubString(std::string_view text, char separator)
{
    return std::string(text.substr(0, text.find(separator)));
}

std::string& StringUtil::GetShareStringBuilder()
{
    // Every caller gets the same string, so a second call empties what the first is still
    // building. Copy the text out before calling anything that may use the builder.
    static std::string SharedStringBuilder;
    SharedStringBuilder.clear();
    return SharedStringBuilder;
}

std::string StringUtil::Concat(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4)
{
    return fmt::format("{}{}{}{}", s1, s2, s3, s4);
}

} // namespace lk
