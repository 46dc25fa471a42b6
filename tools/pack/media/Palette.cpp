/*
 * Keeps colours by name and turns a written colour into four channel values, checking each added
 * colour with the same parser that later reads it.
 */
#include "pack/media/Palette.h"

namespace lk::pack {

void Palette::Add(const std::string& name, const std::string& hex, Where where)
{
    // The result is dropped: parsing first makes a malformed colour throw before the map changes.
    Parse(Value::Scalar(hex, where));
    if (!m_Colors.emplace(name, hex).second)
        throw ContentError(where, "the palette already has '{}'", name);
}

const std::string* Palette::Find(std::string_view name) const
{
    const auto found = m_Colors.find(name);
    return found == m_Colors.end() ? nullptr : &found->second;
}

std::array<double, 4> Palette::Parse(const Value& color) const
{
    std::array<double, 4> channels{1, 1, 1, 1};
    if (color.IsList()) {
        std::ranges::copy(color.ToNumbers({3, 4}), channels.begin());
        return channels;
    }
    const size_t slash = color.Text().find('/');
    const std::string name = color.text.substr(0, slash);
    const std::string& hex = Find(name) ? *Find(name) : name;
    if ((hex.size() != 7 && hex.size() != 9) || hex.front() != '#'
        || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos)
        throw ContentError(color.where, "unknown colour '{}'", color.text);
    // Seven characters fill three channels and nine fill four, so "#ff8000" gives 1, 0.502, 0 and
    // keeps the preset alpha of 1.
    for (size_t i = 0; i < hex.size() / 2; ++i)
        channels[i] = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
    // This alpha replaces the one from the hex digits: "clear/0.5" is half-transparent white.
    if (slash != std::string::npos)
        channels[3] = Value::Scalar(color.text.substr(slash + 1), color.where).ToNumber();
    return channels;
}

} // namespace lk::pack
