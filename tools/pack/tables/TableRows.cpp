/*
 * Stores rows from the sources as protobuf messages that are built and read through reflection, so
 * the same code serves different tables. TableRows::Add creates a SourceRow, whose Put then fills
 * the columns and notes where each value was written. The generated schema decides which tables
 * and columns exist. Rows of text tables are also entered in a shared index, which points to rows
 * that the tables own. Errors are collected for the caller instead of being thrown.
 */
#include "pack/tables/TableRows.h"

#include "engine/base/Ascii.h"

#include <cfgProtocol.pb.h>
#include <google/protobuf/reflection.h>

#include <charconv>
#include <cstring>

namespace lk {

using google::protobuf::Descriptor;
using google::protobuf::MessageFactory;

bool NaturalOrder::operator()(const std::string& left, const std::string& right) const
{
    // strverscmp finds strings equal only if they are identical, so "1" and "01" remain separate
    // keys.
    return strverscmp(left.c_str(), right.c_str()) < 0;
}

SourceRow::SourceRow(const Descriptor& table, const std::string& id, SourcePlace place)
    : m_Table(&table)
    , m_Message(MessageFactory::generated_factory()->GetPrototype(table.field(0)->message_type())->New())
    , m_Place(std::move(place))
{
    // `place` has been moved from by now, hence m_Place.
    Put("ID", id, m_Place);
}

const SourcePlace& SourceRow::Place(const std::string& column, std::size_t index) const
{
    const auto found = m_ValuePlaces.find(FindColumn(column));
    // Put adds one place per value, so in a list column the index of a value is also the index of
    // its place.
    return found != m_ValuePlaces.end() && index < found->second.size() ? found->second[index] : m_Place;
}

const SourceRow::Column* SourceRow::FindColumn(std::string_view name) const
{
    return m_Message->GetDescriptor()->FindFieldByLowercaseName(ToLower(name));
}

bool SourceRow::IsWritten(const std::string& column) const
{
    // Default goes through Put, so a column that was given a default counts as written as well.
    return m_ValuePlaces.contains(FindColumn(column));
}

std::vector<std::string> SourceRow::Values(const std::string& column) const
{
    // The column must exist. One that was never set reads as "0" if it is an integer, as "" if it
    // is a string and as no values if it is a list.
    const Column* field = FindColumn(column);
    const auto* reflection = m_Message->GetReflection();
    if (field->is_repeated()) {
        const auto list = reflection->GetRepeatedFieldRef<std::string>(*m_Message, field);
        return {list.begin(), list.end()};
    }
    if (field->type() == Column::TYPE_INT64)
        return {std::to_string(reflection->GetInt64(*m_Message, field))};
    return {reflection->GetString(*m_Message, field)};
}

bool SourceRow::Put(const std::string& column, const std::string& value, const SourcePlace& place)
{
    const Column* field = FindColumn(column);
    const auto* reflection = m_Message->GetReflection();
    // The place is noted before the value is parsed, so a rejected number still counts as written
    // and Default leaves the column alone.
    m_ValuePlaces[field].push_back(place);
    if (field->is_repeated()) {
        reflection->AddString(m_Message.get(), field, value);
    } else if (field->type() == Column::TYPE_INT64) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The entire text must be a number: "12a" is refused and the message stays as it was.
        if (error != std::errc{} || end != value.data() + value.size())
            return false;
        reflection->SetInt64(m_Message.get(), field, number);
    } else {
        reflection->SetString(m_Message.get(), field, value);
    }
    return true;
}

void SourceRow::Default(const std::string& column, const std::string& value)
{
    if (!IsWritten(column))
        Put(column, value, m_Place);
}

std::vector<const Descriptor*> TableRows::Tables()
{
    const auto* schema = LanguageCfgItem::descriptor()->file();
    std::vector<const Descriptor*> tables;
    for (int i = 0; i < schema->message_type_count(); ++i) {
        // The schema file may also hold messages that are not tables; FindTable returns null for
        // those.
        if (const Descriptor* table = FindTable(schema->message_type(i)->name()))
            tables.push_back(table);
    }
    return tables;
}

const Descriptor* TableRows::FindTable(const std::string& name)
{
    // A message counts as a table if it has a `Datas` field. An unknown name gives null.
    const Descriptor* message = LanguageCfgItem::descriptor()->file()->FindMessageTypeByName(name);
    return message && message->FindFieldByName("Datas") ? message : nullptr;
}

bool TableRows::IsTextTable(const std::string& name)
{
    // Text tables are recognised by their shared row type. The name must be that of a table, as
    // the result of FindTable is used directly.
    return FindTable(name)->field(0)->message_type() == LanguageCfgItem::descriptor();
}

SourceRow& TableRows::Add(const std::string& table, const std::string& id, const SourcePlace& place)
{
    auto row = std::make_unique<SourceRow>(*FindTable(table), id, place);
    Rows& rows = m_Tables[table];
    const bool isText = IsTextTable(table);
    const auto same = rows.find(id);
    // Text tables share one set of ids, so "Door" in two of them is a duplicate. In two other
    // tables the same id is allowed.
    if (const SourceRow* earlier = same != rows.end() ? same->second.get() : isText ? FindText(id) : nullptr) {
        Fail(place, fmt::format("duplicate id '{}': it is already in {} at {}:{}", id, earlier->Table(),
                                earlier->Place().file.string(), earlier->Place().line));
        // The duplicate is kept out of the tables and the text index, so Of and FindText still
        // give the earlier row. Owning it here keeps the returned reference valid, even when the
        // vector grows.
        return *m_Duplicates.emplace_back(std::move(row));
    }
    // This must precede the move below, which empties `row`. The pointer stays good because the
    // row itself does not move.
    if (isText)
        m_Texts[id] = row.get();
    return *(rows[id] = std::move(row));
}

const TableRows::Rows& TableRows::Of(const std::string& table) const
{
    // Being static, the empty table can be returned by reference, and asking for a table without
    // rows does not create one.
    static const Rows kNone;
    const auto found = m_Tables.find(table);
    return found != m_Tables.end() ? found->second : kNone;
}

const SourceRow* TableRows::FindText(const std::string& id) const
{
    const auto found = m_Texts.find(id);
    return found != m_Texts.end() ? found->second : nullptr;
}

TableIds::Set TableRows::TextIds() const
{
    TableIds::Set ids;
    for (const auto& [id, row] : m_Texts)
        ids.insert(id);
    return ids;
}

void TableRows::Fail(const SourcePlace& place, std::string message)
{
    m_Errors.push_back({place.file, place.line, std::move(message)});
}

} // namespace lk
