#pragma once

#include "engine/base/Ascii.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// Without white space at either end.
std::string_view Trim(std::string_view text);
// Every piece, empty ones too: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
// What is put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// A decimal integer with an optional sign and white space around it, and nothing else.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
// Also reads "1,000.5", "2.5e1", "3-", "(3)" and "¤3".
std::optional<float> ParseFloat(std::string_view text);

namespace EngineExtensions {

// The lenient parsers behind every stored number. ToInt alone reads "12.7" as 12.
int ToInt(std::string_view text, int defaultValue = 0);
std::int64_t ToLong(std::string_view text, std::int64_t defaultValue = 0);
float ToFloat(std::string_view text, float defaultValue = 0);

// The two largest units of a duration, in Chinese.
std::string ToDayHourMin(std::int64_t seconds);
std::string ToMinSecond(std::int64_t seconds);

// What follows the first character of the last separator; empty when there is no separator.
std::string GetLastSuffix(std::string_view text, std::string_view separator);
std::vector<std::string> Split_Regex(std::string_view text, std::string_view pattern);

} // namespace EngineExtensions

namespace Extension {

// The text of the id in the current language, or the id when it has none.
std::string ToLanguage(std::string_view id);

} // namespace Extension

namespace ExtendMethods {

using Extension::ToLanguage;

// Removes what the font cannot be trusted to draw: all beyond U+FFFF, private and unassigned code points, dingbats.
std::string FilterEmoji(std::string_view text);
std::string ToSpriteText(std::string_view name);

// The piece after the last separator, and the piece before the first; the whole text when there is none.
std::string SplitLast(std::string_view text, char separator);
std::string SubString(std::string_view text, char separator);

// Joins the elements; empty ones at the end disappear. Booleans read "True" and "False".
template <class List>
std::string GetString(const List& list, char separator)
{
    std::string text;
    for (const typename List::value_type& element : list) {
        if constexpr (std::is_same_v<typename List::value_type, bool>)
            text += element ? "True" : "False";
        else
            text += fmt::format("{}", element);
        text += separator;
    }
    text.erase(text.find_last_not_of(separator) + 1);
    return text;
}

} // namespace ExtendMethods

namespace StringUtil {

// One builder that keeps its storage, emptied for each caller. Main thread only.
std::string& GetShareStringBuilder();
std::string Concat(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4 = {});

} // namespace StringUtil

} // namespace lk
