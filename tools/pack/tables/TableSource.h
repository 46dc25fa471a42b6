#pragma once

#include <filesystem>

namespace lk {

class TableRows;

// Adds the rows of one source file, spelling out its short forms.
// A lent source, one of another content folder's, gives rows and ids but not the last released chapter.
void ReadTableSource(const std::filesystem::path& file, TableRows& rows, bool isLent = false);

} // namespace lk
