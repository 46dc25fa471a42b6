#pragma once

#include <filesystem>

namespace lk {

class TableRows;

// Adds the rows of one source file, spelling out its short forms.
void ReadTableSource(const std::filesystem::path& file, TableRows& rows);

} // namespace lk
