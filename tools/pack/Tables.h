#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace lk {

struct TableError {
    std::filesystem::path file;
    int line = 0; // counted from 1
    std::string message;
};

// What scenes may refer to.
struct TableIds {
    using Set = std::set<std::string, std::less<>>;

    Set items;
    Set paragraphs;
    Set conversations;
    Set texts;
    Set rooms;
};

struct CompiledTables {
    // Built-in resources by name: the 18 tables, their file list and the chapter bundle table.
    std::map<std::string, std::string> resources;
    TableIds ids;
    std::vector<TableError> errors;
};

// Answers the bundle that holds the template of that name, or none if there is no such template.
using BundleOfTemplate = std::function<std::optional<std::string>(const std::string& name)>;

// True for "tables.yaml" and "NAME.tables.yaml".
bool IsTableSource(const std::filesystem::path& file);

// Gathers the rows of all the sources (see "Tables" in docs/content.md), checks them and encodes the tables. The
// lent sources belong to another content folder: they add rows, but the last released chapter is this folder's own.
CompiledTables CompileTables(std::span<const std::filesystem::path> sources, const BundleOfTemplate& bundleOf,
                             std::span<const std::filesystem::path> lent = {});

} // namespace lk
