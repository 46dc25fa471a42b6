#pragma once

#include "pack/Tables.h"

#include <google/protobuf/message.h>

#include <array>
#include <memory>

namespace lk {

struct SourcePlace {
    std::filesystem::path file;
    int line = 0;
};

// The columns that the game reads, in the order in which sources write them.
inline constexpr std::array kLanguageColumns{"Ch", "ChTW", "Ja", "En"};

// Orders runs of digits by their value, so that "1_2" comes before "1_10".
struct NaturalOrder {
    bool operator()(const std::string& left, const std::string& right) const;
};

// A row of any table, reached through reflection, with the places where it was written.
class SourceRow {
public:
    using Column = google::protobuf::FieldDescriptor;

    SourceRow(const google::protobuf::Descriptor& table, const std::string& id, SourcePlace place);

    const std::string& Table() const { return m_Table->name(); }
    std::string Id() const { return Text("ID"); }
    const google::protobuf::Message& Message() const { return *m_Message; }
    const SourcePlace& Place() const { return m_Place; }
    // Where that value was written; the row's own place for a default.
    const SourcePlace& Place(const std::string& column, std::size_t index) const;

    // Case does not count. None for a column that the table lacks.
    const Column* FindColumn(std::string_view name) const;
    bool IsWritten(const std::string& column) const;
    // A column's value, or a list column's values, as texts.
    std::vector<std::string> Values(const std::string& column) const;
    std::string Text(const std::string& column) const { return Values(column).at(0); }

    // Sets a column, or appends to a list column. False if an integer column is given something else.
    bool Put(const std::string& column, const std::string& value, const SourcePlace& place);
    void Default(const std::string& column, const std::string& value);

private:
    const google::protobuf::Descriptor* m_Table;
    std::unique_ptr<google::protobuf::Message> m_Message;
    SourcePlace m_Place;
    std::map<const Column*, std::vector<SourcePlace>> m_ValuePlaces;
};

struct SourceRoom {
    SourcePlace place;
    std::vector<int> chapters;
    std::vector<std::string> needs;
};

// Everything that the sources have said so far, and what was wrong with it.
class TableRows {
public:
    using Rows = std::map<std::string, std::unique_ptr<SourceRow>, NaturalOrder>;

    // The table messages of the schema.
    static std::vector<const google::protobuf::Descriptor*> Tables();
    static const google::protobuf::Descriptor* FindTable(const std::string& name);
    static bool IsTextTable(const std::string& name);

    // An id that is taken is an error; the row is then handed out all the same, so that its columns get checked.
    SourceRow& Add(const std::string& table, const std::string& id, const SourcePlace& place);
    const Rows& Of(const std::string& table) const;
    const SourceRow* FindText(const std::string& id) const;
    TableIds::Set TextIds() const;

    void Fail(const SourcePlace& place, std::string message);
    const std::vector<TableError>& Errors() const { return m_Errors; }

    std::map<std::string, SourceRoom, NaturalOrder> rooms;
    std::optional<int> maxChapter;

private:
    std::map<std::string, Rows> m_Tables;
    std::map<std::string, const SourceRow*> m_Texts;
    std::vector<std::unique_ptr<SourceRow>> m_Duplicates;
    std::vector<TableError> m_Errors;
};

} // namespace lk
