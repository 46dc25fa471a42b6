/*
 * Checks the collected rows against each other and records what is wrong through TableRows::Fail,
 * without stopping at the first error. Most of the work is driven by kReferences: for each entry,
 * CheckReference takes ids out of one column and looks them up in the target. Further passes check
 * translations, chapter prefixes and room names. CheckTables must run after the sources have been
 * added, since a row that is still to come would be reported as unknown.
 */
#include "pack/tables/TableChecks.h"

#include "pack/tables/TableRows.h"

namespace lk {
namespace {

// What a column refers to. The six text tables count as one, which has no name.
struct Target {
    const char* noun;
    // Null makes CheckReference search the ids of the text tables through FindText.
    const char* table;
};

constexpr Target kText{"text", nullptr};
constexpr Target kLine{"line", "ChatContent"};
constexpr Target kParagraph{"paragraph", "GameChat"};
constexpr Target kMessage{"message", "PhoneChatLanguageCfgs"};
constexpr Target kConversation{"conversation", "PhoneChatCfgs"};
constexpr Target kItem{"item", "BagItemCfgs"};

// Each of these takes the id out of a column's value; an empty id refers to nothing.
using IdIn = std::string (*)(const std::string&);

std::string Whole(const std::string& value)
{
    return value;
}

// A value without a colon is returned whole.
std::string BeforeColon(const std::string& value)
{
    return value.substr(0, value.find(':'));
}

// A value without a colon has no second part and so refers to nothing.
std::string AfterColon(const std::string& value)
{
    const auto colon = value.find(':');
    return colon == value.npos ? "" : value.substr(colon + 1);
}

// "5:12" refers to "12" and "12" to itself, while "5:" refers to nothing.
std::string Redirection(const std::string& value)
{
    return value.find(':') == value.npos ? value : AfterColon(value);
}

template <std::size_t Length>
std::string AtLeast(const std::string& value)
{
    // Shorter values are not looked up: with a length of 3, "12" is skipped and "103" is checked.
    return value.size() >= Length ? value : "";
}

std::string Description(const std::string& item)
{
    return item + "_Info";
}

// "3" needs the text "P_Name3"; "0" needs none.
std::string ContactName(const std::string& iconType)
{
    return iconType == "0" ? "" : "P_Name" + iconType;
}

struct Reference {
    const char* table;
    const char* column;
    Target target;
    IdIn idIn = Whole;
};

// A column may be listed twice when its value holds two ids: "7:20" in OverChoose of GameChat
// needs line "7" and paragraph "20". An item needs two texts, one for its id and one with "_Info"
// added. Each column must exist in its table, because Values reads through the field that
// FindColumn returns.
constexpr Reference kReferences[]{
    {"ChatContent", "RoleID", kText, AtLeast<3>},
    {"GameChat", "TipsText", kText},
    {"GameChat", "ConditionNextID", kParagraph, Redirection},
    {"GameChat", "ChatIDS", kLine},
    {"GameChat", "OverChoose", kLine, BeforeColon},
    {"GameChat", "OverChoose", kParagraph, AfterColon},
    {"GameChat", "ChooseText", kLine},
    {"GameChat", "BreakID", kParagraph, AtLeast<2>},
    {"PhoneChatLanguageCfgs", "RoleID", kText, AtLeast<3>},
    {"PhoneChatCfgs", "IconType", kText, ContactName},
    {"PhoneChatCfgs", "ChatIDS", kMessage},
    {"PhoneChatCfgs", "OverChoose", kText, BeforeColon},
    {"PhoneChatCfgs", "OverChoose", kConversation, AfterColon},
    {"PhoneChatCfgs", "BreakID", kConversation, AtLeast<2>},
    {"BagItemCfgs", "ID", kText},
    {"BagItemCfgs", "ID", kText, Description},
    {"BagItemCfgs", "NeedChildItem", kItem},
    {"BagItemCfgs", "CompoundName", kItem},
    {"BagItemCfgs", "CompoundExtraGetItem", kItem},
    {"BagItemCfgs", "CompoundChat", kParagraph},
    {"TaskData", "Name", kText},
    {"TipConfig", "TipPicName", kText},
};

void CheckReference(TableRows& rows, const Reference& reference)
{
    const Target& target = reference.target;
    for (const auto& [rowId, row] : rows.Of(reference.table)) {
        const auto values = row->Values(reference.column);
        // The index is also needed to find where this value was written, so empty ids are skipped
        // rather than removed beforehand.
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string id = reference.idIn(values[i]);
            if (id.empty() || (target.table ? rows.Of(target.table).contains(id) : rows.FindText(id) != nullptr))
                continue;
            rows.Fail(row->Place(reference.column, i),
                      fmt::format("unknown {} '{}' in {} of '{}'", target.noun, id, reference.column, rowId));
        }
    }
}

void CheckLanguages(TableRows& rows, const SourceRow& row)
{
    // The empty columns are gathered first, so that a row gives one error that names them all,
    // such as "Ja En".
    std::string empty;
    for (const char* column : kLanguageColumns) {
        if (row.Text(column).empty())
            empty += fmt::format(" {}", column);
    }
    if (!empty.empty())
        rows.Fail(row.Place(), fmt::format("'{}' has empty language columns:{}", row.Id(), empty));
}

// Without its number the game would file the row under the prologue.
void CheckChapterPrefix(TableRows& rows, const char* table, const char* column)
{
    for (const auto& [id, row] : rows.Of(table)) {
        const std::string value = row->Text(column);
        const auto digits = value.find_first_not_of("0123456789");
        // "3_Key" passes. "_Key" and "Key" have no digits in front, and "12" or an empty value has
        // nothing after them. The test for npos must precede the access to value[digits].
        if (digits == 0 || digits == value.npos || value[digits] != '_')
            rows.Fail(row->Place(column, 0), fmt::format("'{}' must start with its chapter number and '_'", value));
    }
}

} // namespace

void CheckTables(TableRows& rows)
{
    for (const auto* table : TableRows::Tables()) {
        for (const auto& [id, row] : rows.Of(table->name())) {
            // A table that has the first language column is taken to have all of them.
            if (row->FindColumn(kLanguageColumns[0]))
                CheckLanguages(rows, *row);
        }
    }
    for (const Reference& reference : kReferences)
        CheckReference(rows, reference);
    CheckChapterPrefix(rows, "TipConfig", "ID");
    CheckChapterPrefix(rows, "TaskData", "Name");
    // Rooms are kept apart from the tables, so kReferences does not cover them. A room's id is
    // itself the id of its name.
    for (const auto& [id, room] : rows.rooms) {
        if (!rows.FindText(id))
            rows.Fail(room.place, fmt::format("room '{}' has no name", id));
    }
}

} // namespace lk
