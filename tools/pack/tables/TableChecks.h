#pragma once

namespace lk {

class TableRows;

// Reports empty language columns and references to rows that no source has.
void CheckTables(TableRows& rows);

} // namespace lk
