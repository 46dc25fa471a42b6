#pragma once

#include "engine/base/Files.h"

namespace lk::pack {

// Throws if it is missing.
std::string ReadFile(const std::filesystem::path& file);

// 32 hexadecimal digits.
std::string Hash(std::string_view bytes);

} // namespace lk::pack
