#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lk {

// One SQLite table of typed values, mirrored by a cache that answers every read. A failed statement is a warning, and
// the cache changes all the same. SqlMgr serialises the calls.
class SqlData {
public:
    enum class EDataType { String = 1, Int, Long, Float };
    // In the order of EDataType.
    using Value = std::variant<std::string, int, std::int64_t, float>;

    static constexpr std::string_view PATH_DATABASE = "zentor.db";
    static constexpr std::string_view tableName = "data";

    SqlData();

    // Copies a database from its earlier place, once.
    static std::filesystem::path GetDataPath(std::string_view databasePath);
    void LoadData();
    void Close();

    bool ContainsKey(std::string_view key) const { return dataHashTable.contains(key); }
    void SetValue(std::string_view key, Value value);
    void DeleteValue(std::string_view key);
    // T is one of the types of Value.
    template <class T>
    T GetValue(std::string_view key, T defaultValue) const;

    bool ExistTable(std::string_view name);
    void SQL_CreateTable(std::span<const std::string_view> col, std::span<const std::string_view> colType);
    // Whether one of the table's columns can be read.
    bool SQL_Select(std::string_view key);

private:
    using Parameters = std::vector<std::optional<Value>>;
    using RowReader = std::function<void(sqlite3_stmt*)>;

    void SQL_Insert(std::string_view key, const Value& value);
    bool SQL_Update(std::string_view key, const Value& value);
    void SQL_Delete(std::string_view key);

    bool ExecuteReader(const std::string& statement, const RowReader& readRow);
    bool ExecuteNonQuery(const std::string& statement, const Parameters& parameters = {});
    bool ExecuteScalar(const std::string& statement, const Parameters& parameters);
    bool Execute(std::string_view tag, const std::string& statement, const Parameters& parameters,
                 const RowReader& readRow);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> SqlConnection;
    std::map<std::string, Value, std::less<>> dataHashTable;
};

} // namespace lk
