#pragma once

#include "pack/source/Scope.h"

#include <glm/vec2.hpp>

namespace lk::pack {

// One turn of a `repeat`: its variables, and its place in the row, grid or ring.
struct RepeatStep {
    // The member's key with its variables filled in, or else followed by the index.
    std::string NameFor(const Value& member) const;

    int index = 0;
    Scope scope;
    glm::dvec2 offset{};
    double rotation = 0;
};

std::vector<RepeatStep> Unroll(const Value& repeat, const Scope& outer);

} // namespace lk::pack
