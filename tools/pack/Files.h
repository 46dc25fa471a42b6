#pragma once

#include <filesystem>
#include <string>

namespace lk::pack {

std::string ReadFile(const std::filesystem::path& file);

// A name beside `file` that no other thread or process uses.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file);

// Readers, also in other processes, see either the old file or the whole new one.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

// 32 hexadecimal digits.
std::string Hash(std::string_view bytes);

} // namespace lk::pack
