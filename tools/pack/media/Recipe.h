#pragma once

#include "pack/media/Sox.h"

namespace lk::pack {

// How to make a sound, with every name that it uses already looked up.
struct Recipe {
    enum class Kind { Effects, Rest, Mix, Sequence };

    // The same for recipes that sound the same.
    std::string Fingerprint() const;
    Sox::Samples Render() const;

    Kind kind = Kind::Mix;
    Where where;
    std::string effects; // the source itself, or what is applied to the parts
    std::vector<Recipe> parts;
    double length = 0; // in seconds, until whatever follows it; 0 for all that can be heard
    double start = 0;
    int times = 1;
    double loop = 0;
};

} // namespace lk::pack
