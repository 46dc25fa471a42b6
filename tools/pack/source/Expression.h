#pragma once

#include "pack/source/Scope.h"

namespace lk::pack {

// Works out the "name" or "(arithmetic)" that `text` starts with, and takes it off.
Value ReadExpression(std::string_view& text, const Scope& scope, Where where);

} // namespace lk::pack
