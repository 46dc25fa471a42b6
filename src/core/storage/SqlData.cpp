/*
 * Keeps typed values in a SQLite table and in a map that mirrors it. The constructor opens the
 * connection, and LoadData must follow, since it creates the table or fills the map from it. From
 * then on reads touch only the map, while SetValue and DeleteValue change both. Every statement
 * runs through Execute, which reports a failure as a warning and false, so the object goes on
 * working from the map when the database cannot be opened.
 */
#include "core/storage/SqlData.h"

#include "core/Log.h"
#include "core/extensions/TextExtensions.h"
#include "core/storage/FileUtil.h"
#include "engine/base/Logging.h"
#include "engine/system/Device.h"

#include <sqlite3.h>

#include <array>
#include <cmath>

namespace lk {

namespace {

using Value = SqlData::Value;

// These numbers index COL_NAMES and COL_TYPES, the rows built by RowOf and, because LoadData
// selects the names in this order, the result columns. The INSERT and UPDATE texts rely on the
// same order.
enum Column { Key, ValueType, ValueInt, ValueString, ValueFloat, ValueLong };

constexpr std::array<std::string_view, 6> COL_NAMES = {"key",         "valueType",  "valueInt",
                                                       "valueString", "valueFloat", "valueLong"};
// valueLong is a text column: SQLite turns the bound integer into text when it stores it, and
// ValueOf parses it back.
constexpr std::array<std::string_view, 6> COL_TYPES = {"TEXT", "INTEGER", "INTEGER", "TEXT", "REAL", "TEXT"};

std::string TextOf(sqlite3_stmt* row, Column column)
{
    // The text is fetched before its size, since fetching may convert the column and change the
    // byte count. A NULL column gives a null pointer and reads as empty.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<Value> ValueOf(sqlite3_stmt* row)
{
    // A type number outside 1 to 4, or NULL, which reads as 0, yields nothing, and LoadData skips
    // the row.
    switch (static_cast<SqlData::EDataType>(sqlite3_column_int(row, ValueType))) {
    case SqlData::EDataType::String:
        return TextOf(row, ValueString);
    case SqlData::EDataType::Int:
        return sqlite3_column_int(row, ValueInt);
    case SqlData::EDataType::Long:
        return EngineExtensions::ToLong(TextOf(row, ValueLong));
    case SqlData::EDataType::Float:
        return static_cast<float>(sqlite3_column_double(row, ValueFloat));
    }
    return std::nullopt;
}

// A whole row, so that a value that changes its type leaves nothing of the old one.
std::vector<std::optional<Value>> RowOf(std::string_view key, const Value& value)
{
    // Indexed by the variant's position, which starts at 0 while EDataType starts at 1. A 64-bit
    // integer has index 2, so it gets valueType 3 and lands in valueLong; the columns left empty
    // are stored as NULL.
    constexpr std::array kColumnOfType = {ValueString, ValueInt, ValueLong, ValueFloat};
    std::vector<std::optional<Value>> row(COL_NAMES.size());
    row[Key] = std::string(key);
    row[ValueType] = static_cast<int>(value.index() + 1);
    row[kColumnOfType[value.index()]] = value;
    return row;
}

void Bind(sqlite3_stmt* statement, int position, const Value& value)
{
    std::visit(
        [&]<class T>(const T& held) {
            // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must
            // outlive the statement. It does, because Execute finalizes the statement while its
            // caller still holds the parameters.
            if constexpr (std::is_same_v<T, std::string>)
                sqlite3_bind_text64(statement, position, held.data(), held.size(), SQLITE_STATIC, SQLITE_UTF8);
            else if constexpr (std::is_same_v<T, float>)
                sqlite3_bind_double(statement, position, held);
            else
                sqlite3_bind_int64(statement, position, held);
        },
        value);
}

// Turns a cached value into the type asked for, or gives none if it does not fit. The text cases
// come first, so the numeric branches below only ever see numbers.
template <class To, class From>
std::optional<To> Convert(const From& value)
{
    if constexpr (std::is_same_v<To, std::string>) {
        return fmt::to_string(value);
    } else if constexpr (std::is_same_v<From, std::string>) {
        if constexpr (std::is_same_v<To, float>)
            return ParseFloat(value);
        else if constexpr (std::is_same_v<To, int>)
            return ParseInt(value);
        else
            return ParseLong(value);
    } else if constexpr (std::is_same_v<To, float>) {
        return static_cast<float>(value);
    } else {
        // Rounds to the nearest whole number, with ties going to the even one in the default
        // rounding mode: 2.5 gives 2 and 3.5 gives 4. 3e10 is too large for an int and gives none,
        // but fits a 64-bit integer. NaN fails both comparisons.
        const long double whole = std::nearbyint(static_cast<long double>(value));
        const bool fits = whole >= std::numeric_limits<To>::min() && whole <= std::numeric_limits<To>::max();
        return fits ? std::optional(static_cast<To>(whole)) : std::nullopt;
    }
}

} // namespace

SqlData::SqlData()
    : SqlConnection(nullptr, &sqlite3_close)
{
    try {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open(GetDataPath(PATH_DATABASE).c_str(), &connection);
        // SQLite usually hands out a connection even when opening fails, and it must be closed as
        // well, so it gets its owner before the result is checked.
        SqlConnection.reset(connection);
        if (result != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(connection));
    } catch (const std::exception& error) {
        // A failure to prepare the folder or copy the earlier database ends here too. The object
        // stays usable without a connection.
        LogInfo("{}", error.what());
        Close();
    }
}

std::filesystem::path SqlData::GetDataPath(std::string_view databasePath)
{
    const std::filesystem::path folder = Device::PersistentDataPath() / "zentor";
    const std::filesystem::path file = folder / "db" / "data.db";
    // SQLite creates a missing file but not a missing folder.
    std::filesystem::create_directories(file.parent_path());
    // Only while the new file does not exist, so later starts keep its contents. If there is no
    // earlier database either, CopyFile does nothing and opening creates an empty one.
    if (!std::filesystem::exists(file))
        FileUtil::CopyFile(folder / databasePath, file, true);
    return file;
}

void SqlData::LoadData()
{
    // A table that has just been created holds no rows to load.
    if (!ExistTable(tableName))
        return SQL_CreateTable(COL_NAMES, COL_TYPES);

    const auto readRow = [this](sqlite3_stmt* row) {
        if (const std::optional<Value> value = ValueOf(row))
            dataHashTable[TextOf(row, Key)] = *value;
    };
    // A read that breaks off halfway would leave part of the rows in the cache, so they are
    // dropped and every key counts as missing.
    if (!ExecuteReader(fmt::format("SELECT {} FROM data", fmt::join(COL_NAMES, ", ")), readRow))
        dataHashTable.clear();
}

void SqlData::Close()
{
    // The cache survives, so reads still answer; later statements only warn.
    SqlConnection.reset();
}

void SqlData::SetValue(std::string_view key, Value value)
{
    // The key column has no uniqueness constraint, so the database itself would accept a second
    // row for a key. Updating first and inserting only when no row matched keeps one row per key.
    if (!SQL_Update(key, value))
        SQL_Insert(key, value);
    // Last, because the move empties the value that both statements need.
    dataHashTable[std::string(key)] = std::move(value);
}

void SqlData::DeleteValue(std::string_view key)
{
    dataHashTable.erase(std::string(key));
    SQL_Delete(key);
}

template <class T>
T SqlData::GetValue(std::string_view key, T defaultValue) const
{
    const auto found = dataHashTable.find(key);
    if (found == dataHashTable.end())
        return defaultValue;
    // The stored type need not be the one asked for: an int 7 reads as the string "7", and the
    // string "7" as the int 7.
    if (const std::optional<T> value = std::visit([](const auto& held) { return Convert<T>(held); }, found->second))
        return *value;
    // The default covers a missing key only. A stored "abc" asked for as an int ends here.
    throw std::range_error(fmt::format("The value of {} is not a number of the type asked for", key));
}

// The template's body is visible only in this file, so each type that other files use must be
// instantiated here.
template std::string SqlData::GetValue(std::string_view, std::string) const;
template int SqlData::GetValue(std::string_view, int) const;
template std::int64_t SqlData::GetValue(std::string_view, std::int64_t) const;
template float SqlData::GetValue(std::string_view, float) const;

bool SqlData::ExistTable(std::string_view name)
{
    return ExecuteScalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {std::string(name)});
}

void SqlData::SQL_CreateTable(std::span<const std::string_view> col, std::span<const std::string_view> colType)
{
    // The loop below indexes both lists by the same counter.
    if (col.size() != colType.size())
        return LogError("col Count != col Type Count.");
    std::vector<std::string> columns;
    for (std::size_t i = 0; i < col.size(); ++i)
        columns.push_back(StringUtil::Concat(col[i], " ", colType[i]));
    // The columns come out as "key TEXT, valueType INTEGER" and so on. The table name is written
    // out here and in the other statements, and must agree with tableName, which LoadData looks
    // for.
    ExecuteNonQuery(fmt::format("CREATE TABLE data ({})", fmt::join(columns, ", ")));
}

bool SqlData::SQL_Select(std::string_view key)
{
    // A column name cannot be bound as a parameter, so only names from the list reach the
    // statement text.
    if (std::ranges::find(COL_NAMES, key) != COL_NAMES.end())
        return ExecuteReader(fmt::format("SELECT {} FROM data", key), nullptr);
    Log::w("SqlData SQL_Select", fmt::format("There is no column {}", key));
    return false;
}

void SqlData::SQL_Insert(std::string_view key, const Value& value)
{
    ExecuteNonQuery("INSERT INTO data (key, valueType, valueInt, valueString, valueFloat, valueLong) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    RowOf(key, value));
}

// False only when it is certain that the key has no row.
bool SqlData::SQL_Update(std::string_view key, const Value& value)
{
    // The numbered placeholders let the key, first in the row, be used last in the statement. The
    // change count means something only after a successful update, and the short circuit also
    // keeps it from being asked for without a connection. A failed update counts as true, so
    // SetValue does not risk inserting a second row.
    return !ExecuteNonQuery("UPDATE data SET valueType = ?2, valueInt = ?3, valueString = ?4, valueFloat = ?5, "
                            "valueLong = ?6 WHERE key = ?1",
                            RowOf(key, value))
           || sqlite3_changes(SqlConnection.get()) > 0;
}

void SqlData::SQL_Delete(std::string_view key)
{
    ExecuteNonQuery("DELETE FROM data WHERE key = ?", {std::string(key)});
}

bool SqlData::ExecuteReader(const std::string& statement, const RowReader& readRow)
{
    return Execute("SqlData ExecuteReader", statement, {}, readRow);
}

bool SqlData::ExecuteNonQuery(const std::string& statement, const Parameters& parameters)
{
    return Execute("SqlData ExecuteNonQuery", statement, parameters, nullptr);
}

bool SqlData::ExecuteScalar(const std::string& statement, const Parameters& parameters)
{
    // Stays 0 when the statement fails, so a failure reads as false.
    int result = 0;
    Execute("SqlData ExecuteScalar", statement, parameters,
            [&result](sqlite3_stmt* row) { result = sqlite3_column_int(row, 0); });
    return result > 0;
}

bool SqlData::Execute(std::string_view tag, const std::string& statement, const Parameters& parameters,
                      const RowReader& readRow)
{
    if (!SqlConnection) {
        Log::w(tag, "The database is not open");
        return false;
    }
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(SqlConnection.get(), statement.c_str(), -1, &prepared, nullptr);
    // Finalizes the statement on every way out, including an exception from readRow. After a
    // failed prepare the pointer is null, which sqlite3_finalize accepts.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> command(prepared, &sqlite3_finalize);
    if (result == SQLITE_OK) {
        for (int i = 0; i < std::ssize(parameters); ++i) {
            // SQLite counts parameters from 1, and one left unbound is NULL.
            if (parameters[i])
                Bind(prepared, i + 1, *parameters[i]);
        }
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
            if (readRow)
                readRow(prepared);
        }
    }
    // Failures to prepare and to step both arrive here. The message is read before the statement
    // is finalized, while it still belongs to this failure.
    if (result != SQLITE_DONE)
        Log::w(tag, sqlite3_errmsg(SqlConnection.get()));
    return result == SQLITE_DONE;
}

} // namespace lk
