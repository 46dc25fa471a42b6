/*
 * Turns one YAML source file into rows of a shared TableRows and expands the short forms on the
 * way. Control goes from tables to rows to columns; a text or chat line written in place becomes a
 * row of its own through the same ReadRow, so reading recurses. Faults are thrown where they are
 * found, and the nearest enclosing Reporting hands them with file and line to TableRows::Fail. Row
 * references are held while nested rows are added, so TableRows::Add must leave existing rows
 * where they are.
 */
#include "pack/tables/TableSource.h"

#include "pack/tables/TableRows.h"

#include <fmt/ranges.h>
#include <yaml-cpp/yaml.h>

#include <sstream>

namespace lk {
namespace {

constexpr std::string_view kPlayerRole = "Role01";
// The position in this list is the number stored in a Type column, so "Merge" becomes 3. Inserting
// a name before others renumbers those after it.
constexpr std::array kItemTypes{"Normal", "Prefab", "BigPic", "Merge", "Split", "BigPicUse", "SpecialPrefab"};

// The column that a row means when it is not written as a map. For the tables not listed it is "text".
const std::map<std::string, std::string> kBareColumns{
    {"GameChat", "lines"},
    {"PhoneChatCfgs", "lines"},
    {"SkipConsume", "useGold"},
    {"StatisticsLevel", "condition"},
};

// Stops the reading of one row.
struct SourceFault {
    YAML::Mark mark;
    std::string message;
};

std::string Scalar(const YAML::Node& node)
{
    // Null passes and gives an empty string. An unquoted ': ' makes YAML see a map where a text
    // was meant, which ends up here.
    if (!node.IsScalar() && !node.IsNull())
        throw SourceFault{node.Mark(), "expected a single value; a text that holds ': ' needs quotes"};
    return node.Scalar();
}

// One value may stand for a list of one.
std::vector<YAML::Node> Entries(const YAML::Node& node)
{
    // A map counts as one entry, like a scalar. Null gives an empty list, so callers that loop
    // over it do nothing.
    std::vector<YAML::Node> entries;
    if (node.IsSequence()) {
        for (const YAML::Node& entry : node)
            entries.push_back(entry);
    } else if (!node.IsNull()) {
        entries.push_back(node);
    }
    return entries;
}

std::vector<std::string> Scalars(const YAML::Node& node)
{
    std::vector<std::string> values;
    for (const YAML::Node& entry : Entries(node))
        values.push_back(Scalar(entry));
    return values;
}

std::string Trimmed(std::string_view text)
{
    // Only spaces and newlines are cut, not tabs. For " a b " first is 1 and the last kept
    // position is 3, so 3 characters remain; a blank text gives an empty string.
    const auto first = text.find_first_not_of(" \n");
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(" \n") - first + 1));
}

std::vector<std::string> Translations(const YAML::Node& text)
{
    std::vector<std::string> parts;
    if (text.IsSequence()) {
        parts = Scalars(text);
    } else {
        // getline yields nothing after a final delimiter, so the extra bar keeps an empty last
        // part: "a | b | c |" gives four parts, the last one empty, instead of three.
        std::istringstream stream(Scalar(text) + '|');
        for (std::string part; std::getline(stream, part, '|');)
            parts.push_back(Trimmed(part));
    }
    if (parts.size() != kLanguageColumns.size())
        throw SourceFault{text.Mark(),
                          fmt::format("a text is 'zh | zh-TW | ja | en', but this has {} parts", parts.size())};
    return parts;
}

// Where an id may also stand, a bar tells a text from it.
bool IsId(const YAML::Node& node)
{
    // Lists, maps and null are not ids either. A one-language text without a bar would be taken
    // for an id.
    return node.IsScalar() && node.Scalar().find('|') == std::string::npos;
}

// The key of "speaker: text" or "paragraph: text".
std::string Label(const YAML::Node& key)
{
    if (!IsId(key))
        throw SourceFault{key.Mark(), "a text that holds ': ' needs quotes"};
    return key.Scalar();
}

std::optional<int> ChapterInId(const std::string& id)
{
    // Just the first digit counts, so "Room12" gives chapter 1, not 12.
    const auto digit = id.find_first_of("0123456789");
    return digit == id.npos ? std::nullopt : std::optional(id[digit] - '0');
}

class SourceReader {
public:
    SourceReader(std::filesystem::path file, TableRows& rows, bool isLent)
        : m_File(std::move(file))
        , m_Rows(rows)
        , m_IsLent(isLent)
    {
    }

    void Read()
    {
        // This outer call catches what concerns the whole file, such as a file that cannot be
        // opened or parsed; the inner one keeps a fault in one table from ending the loop over the
        // others.
        Reporting([&] {
            const YAML::Node source = YAML::LoadFile(m_File.string());
            if (!source.IsMap() && !source.IsNull())
                throw SourceFault{source.Mark(), "expected table names with their rows"};
            for (const auto& table : source)
                Reporting([&] { ReadTable(table.first, table.second); });
        });
    }

private:
    SourcePlace At(const YAML::Mark& mark) const { return {m_File, std::max(mark.line, 0) + 1}; }
    SourcePlace At(const YAML::Node& node) const { return At(node.Mark()); }

    // Whatever read had left to do is skipped, and the caller goes on if Fail returns. How
    // narrowly a call is wrapped decides how much one fault costs: a table, a row or one chat
    // entry. Other exception types pass through.
    void Reporting(const std::function<void()>& read)
    {
        try {
            read();
        } catch (const SourceFault& fault) {
            m_Rows.Fail(At(fault.mark), fault.message);
        } catch (const YAML::Exception& error) {
            m_Rows.Fail(At(error.mark), error.msg);
        }
    }

    void ReadTable(const YAML::Node& key, const YAML::Node& rows)
    {
        const std::string table = Scalar(key);
        if (table == "maxChapter") {
            if (m_IsLent)
                return;
            // The exchange stores the new value and tests the old one, so the later value is
            // already in place when the fault is raised.
            if (std::exchange(m_Rows.maxChapter, rows.as<int>()))
                throw SourceFault{key.Mark(), "maxChapter is given twice"};
            return;
        }
        if (table != "Rooms" && !TableRows::FindTable(table))
            throw SourceFault{key.Mark(), fmt::format("unknown table '{}'", table)};
        if (!rows.IsMap() && !rows.IsNull())
            throw SourceFault{key.Mark(), "expected rows under their ids"};

        for (const auto& row : rows) {
            // The row is added before its columns are read. After a fault it stays in the table
            // with the columns read so far, and without the defaults that ReadRow fills at its
            // end.
            Reporting([&] {
                if (table == "Rooms")
                    ReadRoom(row.first, row.second);
                else
                    ReadRow(m_Rows.Add(table, Scalar(row.first), At(row.first)), row.second);
            });
        }
    }

    void ReadRoom(const YAML::Node& key, const YAML::Node& body)
    {
        const std::string id = Scalar(key);
        SourceRoom room{.place = At(key)};
        // The short form gives just the room's name, so the chapter must then come from the id.
        if (!body.IsMap())
            AddText("MissionLanguageCfgs", id, body);
        else
            ReadRoomColumns(id, room, body);

        if (room.chapters.empty()) {
            if (!ChapterInId(id))
                throw SourceFault{key.Mark(), fmt::format("room '{}' needs a chapter", id)};
            room.chapters.push_back(*ChapterInId(id));
        }
        // emplace leaves an existing room untouched, so the first one wins and the second is
        // reported.
        if (!m_Rows.rooms.emplace(id, std::move(room)).second)
            throw SourceFault{key.Mark(), fmt::format("duplicate room '{}'", id)};
    }

    void ReadRoomColumns(const std::string& id, SourceRoom& room, const YAML::Node& body)
    {
        for (const auto& column : body) {
            const std::string name = Scalar(column.first);
            if (name == "name") {
                AddText("MissionLanguageCfgs", id, column.second);
            } else if (name == "needs") {
                room.needs = Scalars(column.second);
            } else if (name == "chapter") {
                for (const YAML::Node& chapter : Entries(column.second))
                    room.chapters.push_back(chapter.as<int>());
            } else {
                throw SourceFault{column.first.Mark(), fmt::format("unknown column '{}' in Rooms", name)};
            }
        }
    }

    void ReadRow(SourceRow& row, const YAML::Node& body)
    {
        if (body.IsMap()) {
            // A text in place is filed under an id that another column may give, so it comes last.
            for (const bool isText : {false, true}) {
                // The first pass reads the columns not called "text", the second the rest. A
                // TaskData row with both "text" and "Name: n" thus files its text under n,
                // whichever is written first.
                for (const auto& column : body) {
                    if ((Label(column.first) == "text") == isText)
                        ReadColumn(row, column.first.Scalar(), column.second, column.first.Mark());
                }
            }
        } else if (!body.IsNull()) {
            const auto bare = kBareColumns.find(row.Table());
            ReadColumn(row, bare != kBareColumns.end() ? bare->second : "text", body, body.Mark());
        }
        FillDefaults(row);
    }

    // Runs at the end of ReadRow, and also earlier when a text needs the id that a default
    // supplies, so it has to stand being called twice on a row. IsMaster depends on RoleID and Dis
    // on the item's name text, so those must be read before.
    void FillDefaults(SourceRow& row)
    {
        const std::string id = row.Id();
        if (row.Table() == "TaskData" || row.Table() == "StatisticsMission") {
            row.Default("Name", id);
        } else if (row.Table() == "TipConfig") {
            row.Default("TipPicName", "Hint" + id);
        } else if (row.Table() == "SkipConsume") {
            row.Default("lockName", id);
        } else if (row.Table() == "PhoneChatLanguageCfgs") {
            row.Default("IsMaster", row.Text("RoleID") == kPlayerRole ? "1" : "0");
        } else if (row.Table() == "BagItemCfgs") {
            row.Default("ChapterID", std::to_string(ChapterInId(id).value_or(0)));
            if (const SourceRow* name = m_Rows.FindText(id))
                row.Default("Dis", name->Text("En"));
        }
    }

    // The order of the tests matters: short forms come first, since some share a name with a real
    // column, such as ChatIDS; then a speaker label; then plain columns.
    void ReadColumn(SourceRow& row, const std::string& name, const YAML::Node& value, const YAML::Mark& mark)
    {
        if (ReadTextInPlace(row, name, value) || ReadDialogue(row, name, value))
            return;

        const SourceRow::Column* column = row.FindColumn(name);
        // Handles "speaker: text". With "Role02: a | b | c | d", Role02 is no column and the value
        // is no id, so Role02 goes to RoleID and the value becomes the row's text. A value without
        // a bar falls through to the unknown column fault.
        if (!column && row.FindColumn("RoleID") && !IsId(value)) {
            row.Put("RoleID", name, At(mark));
            return SetText(row, value);
        }
        if (!column)
            throw SourceFault{mark, fmt::format("unknown column '{}' in {}", name, row.Table())};
        // A line in place names itself with its ID column.
        if (column->name() == "ID" && Scalar(value) == row.Id())
            return;
        if (row.IsWritten(name))
            throw SourceFault{mark, fmt::format("column '{}' is given twice", name)};

        // A repeated column gets one Put for each entry, while a single column takes a list joined
        // by commas: [1, 2] becomes "1,2".
        if (column->is_repeated()) {
            for (const YAML::Node& entry : Entries(value))
                row.Put(name, Scalar(entry), At(entry));
            return;
        }
        std::string text = fmt::to_string(fmt::join(Scalars(value), ","));
        // A Type that is not in the list is left as it is, so a number may be written directly.
        if (const auto type = std::ranges::find(kItemTypes, text); column->name() == "Type" && type != kItemTypes.end())
            text = std::to_string(type - kItemTypes.begin());
        if (!row.Put(name, text, At(mark)))
            throw SourceFault{mark, fmt::format("column '{}' takes an integer, not '{}'", name, text)};
    }

    // Answers whether the column was a text form and is dealt with. A row that has language
    // columns takes the text itself; otherwise the text goes to a word table, under an id built
    // from this row.
    bool ReadTextInPlace(SourceRow& row, const std::string& name, const YAML::Node& text)
    {
        const std::string& table = row.Table();
        if (name == "text" && row.FindColumn("Ch")) {
            SetText(row, text);
        } else if (name == "text" && table == "TaskData") {
            // The text is filed under Name, so the default must be there before Name is read. The
            // same holds for TipPicName below.
            FillDefaults(row);
            AddText("TaskWord", row.Text("Name"), text);
        } else if (name == "text" && table == "TipConfig") {
            FillDefaults(row);
            AddText("Tipsword", row.Text("TipPicName"), text);
        } else if (name == "name" && table == "BagItemCfgs") {
            AddText("BagInfoWord", row.Id(), text);
        } else if (name == "info" && table == "BagItemCfgs") {
            AddText("BagInfoWord", row.Id() + "_Info", text);
        } else if (name == "tip" && table == "BagItemCfgs") {
            AddText("BagInfoWord", row.Id() + "_Tips", text);
        } else if (name == "TipsText" && table == "GameChat") {
            row.Put(name, Line("LanguageCfgs", row.Id() + "_Tips", text), At(text));
        } else {
            return false;
        }
        return true;
    }

    bool ReadDialogue(SourceRow& row, const std::string& name, const YAML::Node& value)
    {
        if (!row.FindColumn("ChatIDS"))
            return false;
        const bool isPhone = row.Table() == "PhoneChatCfgs";
        const std::string lineTable = isPhone ? "PhoneChatLanguageCfgs" : "ChatContent";
        const std::string answerTable = isPhone ? "PhoneChatTitleCfgs" : "ChatContent";
        // Default ids follow the position in the list: the second line of row G1 is G1_L2. Entries
        // that are ids or that fail use up a number too, so inserting an entry shifts the default
        // ids after it.
        const auto fill = [&](const char* column, char letter, const auto& read) {
            int number = 0;
            for (const YAML::Node& entry : Entries(value))
                Reporting([&] {
                    row.Put(column, read(fmt::format("{}_{}{}", row.Id(), letter, ++number), entry), At(entry));
                });
        };

        if (name == "lines" || name == "ChatIDS")
            fill("ChatIDS", 'L', [&](const auto& id, const auto& entry) { return Line(lineTable, id, entry); });
        else if (name == "remarks" && !isPhone)
            fill("ChatIDS", 'L', [&](const auto& id, const auto& entry) { return Remark(id, entry); });
        else if (name == "answers" || name == "OverChoose")
            fill("OverChoose", 'A', [&](const auto& id, const auto& entry) { return Answer(answerTable, id, entry); });
        else if (name == "ChooseText")
            fill("ChooseText", 'B', [&](const auto& id, const auto& entry) { return Line(answerTable, id, entry); });
        else
            return false;
        return true;
    }

    // Answers the id of a line, after adding the line if it is written in place.
    std::string Line(const std::string& table, const std::string& defaultId, const YAML::Node& line)
    {
        if (IsId(line))
            return line.Scalar();
        return AddLine(table, defaultId, line).Id();
    }

    // A line that is spoken without a portrait, unless it says otherwise.
    std::string Remark(const std::string& defaultId, const YAML::Node& line)
    {
        if (IsId(line))
            return line.Scalar();
        SourceRow& row = AddLine("ChatContent", defaultId, line);
        // Set after the line is read, so that an IsHide written in the line takes precedence. A
        // line given by id returns above and is not changed.
        row.Default("IsHide", "1");
        return row.Id();
    }

    SourceRow& AddLine(const std::string& table, const std::string& defaultId, const YAML::Node& line)
    {
        // The ID has to be known before the row is added; ReadColumn later skips this same ID
        // column. The lookup on a const node does not insert a missing key.
        SourceRow& row = m_Rows.Add(table, line.IsMap() && line["ID"] ? Scalar(line["ID"]) : defaultId, At(line));
        ReadRow(row, line);
        return row;
    }

    // Adds the next paragraph after a colon: "P2: a | b | c | d" as the first answer of G1 adds
    // the text as G1_A1 and gives "G1_A1:P2". An id in place of the text gives "id:P2".
    std::string Answer(const std::string& table, const std::string& defaultId, const YAML::Node& answer)
    {
        if (!answer.IsMap())
            return Line(table, defaultId, answer);
        if (answer.size() != 1)
            throw SourceFault{answer.Mark(), "an answer is a text, or 'next paragraph: text'"};
        const auto entry = *answer.begin();
        const std::string next = Label(entry.first);
        return Line(table, defaultId, entry.second) + ':' + next;
    }

    void AddText(const std::string& table, const std::string& id, const YAML::Node& text)
    {
        // ReadRow sends a bare text to the "text" column and so to SetText; a map may give the
        // columns one by one.
        ReadRow(m_Rows.Add(table, id, At(text)), text);
    }

    void SetText(SourceRow& row, const YAML::Node& text)
    {
        // Testing the first language is enough for texts set here, since all languages are written
        // together. Translations checks the number of parts before the first Put, so a bad text
        // writes none of them.
        if (row.IsWritten(kLanguageColumns[0]))
            throw SourceFault{text.Mark(), "this row has a text already; is a '-' missing?"};
        const auto parts = Translations(text);
        for (std::size_t i = 0; i < parts.size(); ++i)
            row.Put(kLanguageColumns[i], parts[i], At(text));
    }

    std::filesystem::path m_File;
    TableRows& m_Rows;
    bool m_IsLent;
};

} // namespace

void ReadTableSource(const std::filesystem::path& file, TableRows& rows, bool isLent)
{
    // The reader lives only for this call, while its results stay in rows. Files read into the
    // same TableRows share its rooms, so a room id repeated in another file is reported as a
    // duplicate.
    SourceReader(file, rows, isLent).Read();
}

} // namespace lk
