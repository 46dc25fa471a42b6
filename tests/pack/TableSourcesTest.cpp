#include "pack/Tables.h"

#include "bot/TempFolder.h"
#include "data/config/Rows.h"
#include "engine/base/Files.h"

#include <nlohmann/json.hpp>

namespace lk {
namespace {

using namespace testing;

class TableSources : public Test {
protected:
    // Files are numbered from 0 in the order given, so the second source becomes 1.tables.yaml.
    // The lent ones carry a prefix, which keeps the two sets apart in one folder. A further call
    // within a test writes over the same names.
    CompiledTables Compile(const std::vector<std::string>& sources, const std::vector<std::string>& lentSources = {})
    {
        const auto write = [this](const std::vector<std::string>& texts, std::string_view kind) {
            std::vector<std::filesystem::path> files;
            for (const std::string& text : texts) {
                files.push_back(m_Folder / fmt::format("{}{}.tables.yaml", kind, files.size()));
                WriteFileAtomically(files.back(), text);
            }
            return files;
        };
        // M1Nowhere is the one room without a bundle, which gives the mistakes test its room
        // without a template.
        const auto bundleOf = [](const std::string& room) {
            return room == "M1Nowhere" ? std::nullopt : std::optional("bundle of " + room);
        };
        return CompileTables(write(sources, ""), bundleOf, write(lentSources, "lent"));
    }

    // Resources are keyed by the message's type name, so the template argument alone picks the
    // table. A table that was not packed makes at() throw, and bytes that do not parse fail the
    // test.
    template <class Table>
    static Table Decode(const CompiledTables& tables)
    {
        Table table;
        EXPECT_TRUE(table.ParseFromString(tables.resources.at("cfg_data/cfg_bytesdata/" + table.GetTypeName())));
        return table;
    }

    TempFolder m_Folder;
};

TEST_F(TableSources, RemarksHideThePortraitUnlessALineAsksForIt)
{
    const CompiledTables tables = Compile({R"(
GameChat:
  C1:
    remarks:
      - a | b | c | d
      - {text: a | b | c | d, IsHide: 0}
)"});
    // Googletest evaluates the message only when the check fails, so errors[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(tables.errors.empty()) << tables.errors[0].message;

    const auto lines = Decode<::ChatContent>(tables);
    // The short form sets IsHide to 1 by itself, and a value written in the long form wins over
    // it.
    EXPECT_EQ(lines.datas(0).ishide(), 1);
    EXPECT_EQ(lines.datas(1).ishide(), 0);
}

TEST_F(TableSources, ShortFormsBecomeRowsOfSeveralTables)
{
    const CompiledTables tables = Compile({R"(
GameChat:
  C1:
    IsSave: 1
    lines:
      - 一 | 壹 | いち | One, then
      - Role02: a | b | c | d
        Shake: 2
        ID: A_Named
      - Elsewhere
    answers:
      - C2: a | b | c | Go
      - a | b | c | Stay
TipConfig:
  1_10: {text: a | b | c | d, Condition: [Chest, Key]}
BagItemCfgs:
  M2_Item1: {name: a | b | c | Candle, info: [a, b, c, d | e], Type: Merge}
)",
                                           R"(
LanguageCfgs: {Role02: a | b | c | Mei}
ChatContent: {Elsewhere: a | b | c | d}
GameChat: {C2: a | b | c | d}
TipConfig: {1_2: {text: a | b | c | d, TipPicName: Hint4_41}}
SkipConsume: {Chest: 2}
Rooms:
  M2Hall: a | b | c | Hall
  Attic: {name: a | b | c | Attic, chapter: [0, 2], needs: props}
)"});
    ASSERT_TRUE(tables.errors.empty()) << tables.errors[0].message;

    const GameChatItem paragraph = Decode<::GameChat>(tables).datas(0);
    // A line without an id is named after its paragraph and position, one with an ID keeps it, and
    // a bare word refers to a row that here comes from the second source.
    EXPECT_THAT(paragraph.chatids(), ElementsAre("C1_L1", "A_Named", "Elsewhere"));
    // The part after the colon is the paragraph the answer leads to. The second answer leads
    // nowhere and has none.
    EXPECT_THAT(paragraph.overchoose(), ElementsAre("C1_A1:C2", "C1_A2"));
    const auto lines = Decode<::ChatContent>(tables);
    // Rows are sorted by id, not by source: A_Named comes first, and the two answers stand before
    // C1_L1. The texts are written in the order Ch, ChTW, Ja, En.
    EXPECT_EQ(ToString(lines.datas(0)),
              R"({"ID":"A_Named","Ch":"a","En":"d","Ja":"c","ChTW":"b","RoleID":"Role02","Shake":"2"})");
    EXPECT_EQ(ToString(lines.datas(3)), R"({"ID":"C1_L1","Ch":"一","En":"One, then","Ja":"いち","ChTW":"壹"})");
    // The ids sort by number, so 1_2 precedes 1_10 although it comes from the later source. A
    // picture name that is not written is made from the id, and the list of conditions is joined
    // with a comma.
    EXPECT_EQ(ToString(Decode<::TipConfig>(tables)),
              R"({"Datas":[{"ID":"1_2","TipPicName":"Hint4_41"},)"
              R"({"ID":"1_10","TipPicName":"Hint1_10","Condition":"Chest,Key"}]})");
    // The chapter is taken from the M2 of the id, the name Merge becomes its number, and Dis holds
    // the English name.
    EXPECT_EQ(ToString(Decode<::BagItemCfgs>(tables).datas(0)),
              R"({"ID":"M2_Item1","ChapterID":"2","Type":"3","Dis":"Candle"})");
    // A bare number is short for useGold, and the lock takes its name from the id.
    EXPECT_EQ(ToString(Decode<::SkipConsume>(tables).datas(0)), R"({"ID":"Chest","lockName":"Chest","useGold":"2"})");

    const auto chapters = nlohmann::json::parse(tables.resources.at("ChapterAbCfgs"));
    EXPECT_EQ(chapters["maxChapter"], 2);
    // Attic says itself that it belongs to chapters 0 and 2. M2Hall says so by its name and is
    // therefore absent from chapter 0.
    EXPECT_EQ(chapters["cfgs"][0].dump(),
              R"({"ID":0,"panels":[{"abName":"bundle of Attic","needLoadAbNames":["props"],"prefabName":"Attic"}]})");
    EXPECT_THAT(tables.ids.rooms, ElementsAre("Attic", "M2Hall"));
    EXPECT_THAT(tables.ids.paragraphs, ElementsAre("C1", "C2"));
    EXPECT_THAT(tables.ids.texts, IsSupersetOf({"Hint4_41", "M2_Item1_Info", "M2Hall", "Role02"}));
}

// A folder that borrows the game's rows plays its own chapters, whatever the game has released.
TEST_F(TableSources, TheLastReleasedChapterIsTheFoldersOwn)
{
    const std::string game =
        "maxChapter: 1\nRooms: {M1Attic: 阁楼 | 閣樓 | 屋根裏 | Attic, M4Roof: 屋顶 | 屋頂 | 屋上 | Roof}";
    const auto lastReleased = [](const CompiledTables& tables) {
        EXPECT_THAT(tables.errors, IsEmpty());
        return nlohmann::json::parse(tables.resources.at("ChapterAbCfgs"))["maxChapter"].get<int>();
    };

    // The written number counts, although M4Roof belongs to a later chapter.
    EXPECT_EQ(lastReleased(Compile({game})), 1);
    // The folder writes no number, so its own highest room decides, not the 1 that was lent.
    EXPECT_EQ(lastReleased(Compile({"Rooms: {M9Hall: 厅 | 廳 | 広間 | Hall}"}, {game})), 9);
    EXPECT_EQ(lastReleased(Compile({"maxChapter: 4"}, {game})), 4);
}

TEST_F(TableSources, MistakesAreReportedWithFileAndLine)
{
    // This source compiles without errors and comes first. It supplies the ids that the cases
    // clash with or refer to, such as Taken, C1 and C1_L1.
    const std::string good = "LanguageCfgs: {Taken: a | b | c | d}\nGameChat: {C1: a | b | c | d}";
    const struct {
        const char* source;
        int line;
        const char* message;
    } cases[]{
        {"Nonsense:\n  A: 1", 1, "unknown table 'Nonsense'"},
        {"GameChat:\n  C2:\n    IsSaved: 1", 3, "unknown column 'IsSaved'"},
        {"GameChat:\n  C2:\n    IsSave: yes", 3, "takes an integer"},
        {"GameChat:\n  C1: {}", 2, "duplicate id 'C1'"},
        {"SkipConsume:\n  A: 1\n  A: 2", 3, "duplicate id 'A'"},
        {"Tipsword:\n  Taken: a | b | c | d", 2, "already in LanguageCfgs"},
        {"Tipsword:\n  T: a | b | | d", 2, "empty language columns: Ja"},
        {"Tipsword:\n  T: a | b | d", 2, "has 3 parts"},
        {"GameChat:\n  C2:\n    - a | b | c | Note: this", 3, "needs quotes"},
        {"GameChat:\n  C2:\n    - C1_L1\n    - Lost", 4, "unknown line 'Lost'"},
        {"GameChat:\n  C2:\n    - Nobody: a | b | c | d", 3, "unknown text 'Nobody'"},
        {"GameChat:\n  C2:\n    ConditionNextID: A|B:Lost", 3, "unknown paragraph 'Lost'"},
        {"BagItemCfgs:\n  I: {name: a|b|c|d, info: a|b|c|d,\n      CompoundName: Lost}", 3, "unknown item 'Lost'"},
        {"BagItemCfgs:\n  I: {name: a|b|c|d}", 2, "unknown text 'I_Info'"},
        {"TipConfig:\n  Hint4_41: a | b | c | d", 2, "chapter number"},
        {"Rooms:\n  M1Nowhere: a | b | c | d", 2, "has no template"},
        {"Tipsword:\n  T: a: b", 2, "illegal map value"},
    };
    for (const auto& [source, line, message] : cases) {
        SCOPED_TRACE(source);
        const auto errors = Compile({good, source}).errors;
        // One mistake must give one error, without others following from it. The assertion also
        // guards the access to errors[0] below.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].file.filename(), "1.tables.yaml");
        EXPECT_EQ(errors[0].line, line);
        EXPECT_THAT(errors[0].message, HasSubstr(message));
    }
}

TEST_F(TableSources, ProtocDecodesAPackedTable)
{
    const CompiledTables tables = Compile({"SkipConsume: {Chest: 2}"});
    WriteFileAtomically(m_Folder / "table", tables.resources.at("cfg_data/cfg_bytesdata/SkipConsume"));
    const auto schemas = std::filesystem::path(LATCHKEY_SOURCE_FOLDER) / "protoc/protobuf";

    // Needs a POSIX shell with protoc on its path. The table and the output are named relative to
    // the temporary folder, hence the cd, and the quotes allow for spaces in the paths.
    const std::string command =
        fmt::format("cd '{}' && protoc -I'{}' --decode=SkipConsume cfgProtocol.proto <table >text",
                    m_Folder.Path().string(), schemas.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadWholeFile(m_Folder / "text"), "Datas {\n  ID: \"Chest\"\n  lockName: \"Chest\"\n  useGold: 2\n}\n");
}

} // namespace
} // namespace lk
