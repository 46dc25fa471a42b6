#pragma once

#include "pack/source/Value.h"

#include <map>

namespace lk::pack {

// The named colours that pictures and scenes share.
class Palette {
public:
    void Add(const std::string& name, const std::string& hex, Where where);

    // "#rrggbb", or none.
    const std::string* Find(std::string_view name) const;

    // Red, green, blue and alpha from 0 to 1, of a name, "#rrggbb", "#rrggbbaa", either with "/alpha", or a list.
    std::array<double, 4> Parse(const Value& color) const;

private:
    std::map<std::string, std::string, std::less<>> m_Colors{
        {"white", "#ffffff"}, {"black", "#000000"}, {"clear", "#ffffff00"}};
};

} // namespace lk::pack
