#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 and are counted in code points. A malformed sequence reads as one U+FFFD.
namespace lk::Utf8 {

// Reads the code point at the byte offset, which must lie inside the text, and moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

std::size_t Length(std::string_view text);

// Up to `count` code points from the code point `first` on; empty when that lies past the end.
std::string_view Substring(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace lk::Utf8
