#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

// The files in the "logs" folder that take the place of the vendors' servers.
namespace lk::ReportFile {

inline constexpr std::uintmax_t kMaxBytes = 256 * 1024;

// The file's path, with room to append: a full file first becomes NAME.old, and replaces the one before.
std::filesystem::path Prepare(std::string_view name);

// Appends the record, with the time, as a line of JSON. A report that cannot be written is dropped.
void Append(std::string_view name, nlohmann::ordered_json record);

} // namespace lk::ReportFile
