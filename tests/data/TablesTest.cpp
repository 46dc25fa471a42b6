/*
 * Covers the config tables from their protobuf schema to the lookups the game makes in them.
 * Supply or a written file puts a table in place first, then StartUp loads it, and the test reads
 * it through GameDataMgr. Several lookups also depend on which chapter is loaded, so those tests
 * call LoadChapterData before asking.
 */
#include "data/config/Tables.h"

#include "data/DataFixture.h"
#include "data/DataHooks.h"
#include "data/config/ChapterAbCfgs.h"
#include "data/config/CheckNewConfig.h"

#include <google/protobuf/descriptor.pb.h>

namespace lk {
namespace {

using namespace testing;
using ProtobufLoader::Convert;

using Tables = DataFixture;

TEST(Schema, StaysAsPublishedTablesExpect)
{
    google::protobuf::FileDescriptorProto file;
    CfgProtocolReflection::Descriptor().CopyTo(&file);
    // The file name is part of the serialized descriptor and counts towards its size, so it has to
    // be set before measuring. A field or message added to the schema changes the total.
    file.set_name("protoc/protobuf/cfgProtocol.proto");
    EXPECT_EQ(file.ByteSizeLong(), 2876u);
    EXPECT_EQ(TipConfig::Descriptor().index(), 30);

    ChatContentItem line;
    EXPECT_EQ(GetHashCode(line), 1u);
    line.set_isleft(1);
    // The bytes 0x88 0x01 are the varint 8 + 128 = 136, which is 17 * 8 + 0: field 17 with wire
    // type varint. The last byte is the value 1.
    EXPECT_EQ(line.SerializeAsString(), "\x88\x01\x01");
}

TEST(Schema, RowsGiveTheirTextInTheCurrentLanguage)
{
    const auto row = Convert<PhoneChatLanguageCfgsItem>(R"({"Ch":"zh","En":"en","Ja":"ja"})");
    // Language 4 has no text in this row and gives an empty string, whereas -1 falls back to
    // English.
    for (const auto& [language, text] : {std::pair{1, "zh"}, {2, "en"}, {3, "ja"}, {4, ""}, {-1, "en"}}) {
        DataHooks::Get().language = [language] { return language; };
        EXPECT_EQ(GetText(row), text);
    }
}

TEST_F(Tables, UnknownFieldsAreDroppedAndTheFirstOfTwoRowsWins)
{
    // 4294967299 is 2^32 + 3, and the count read back for "Chest" is 3, its low 32 bits. The
    // second row loses the lookup by ID but is still found by its lock name, and an unknown lock
    // name such as "door" counts as 1.
    const auto known = Convert<::SkipConsume>(
        R"({"Datas":[{"ID":"a","lockName":"Chest","useGold":"4294967299"},{"ID":"a","lockName":"Door","useGold":5}]})");
    ::SkipConsume newer = known;
    newer.GetReflection()->MutableUnknownFields(&newer)->AddVarint(9, 1);
    SkipConsumeItem::GetReflection()->MutableUnknownFields(newer.mutable_datas(0))->AddLengthDelimited(40, "new");
    // Guards the test itself: unless the added fields make the messages differ, the later
    // comparison with the known table would prove nothing.
    ASSERT_FALSE(Equals(newer, known));
    Supply(newer);
    StartUp();

    const SkipConsume& table = GameDataMgr::SkipConsume();
    EXPECT_TRUE(Equals(table.AsMessage(), known));
    EXPECT_EQ(table.GetConfig("a")->lockname(), "Chest");
    EXPECT_EQ(table.GetConfig("b"), nullptr);
    EXPECT_EQ(table.GetSkipCount("Chest"), 3);
    EXPECT_EQ(table.GetSkipCount("Door"), 5);
    EXPECT_EQ(table.GetSkipCount("door"), 1);
}

TEST_F(Tables, ADamagedTableIsEmptyAndTheOthersLoad)
{
    // 0x0a opens a length-delimited field 1 and 0x7f promises 127 bytes, but far fewer follow, so
    // parsing must fail.
    WriteFileAtomically(DownloadedFile("LanguageCfgs.bytes"), "\x0a\x7f cut short");
    Supply(Convert<::TipConfig>(R"({"Datas":[{"ID":"1_1"},{"ID":"Hint4_41"},{"ID":"11_1"}]})"));
    ExpectError("not a LanguageCfgs");
    ExpectError("==配置表[LanguageCfgs]解析失败");
    StartUp();

    EXPECT_THAT(GameDataMgr::LanguageCfgs().GetDicData(), IsEmpty());
    // The chapter comes from the whole number before the underscore, so "11_1" is not a tip of
    // chapter 1. "Hint4_41" has no plain number there and is filed under 0.
    EXPECT_THAT(GameDataMgr::TipConfig().GetChapterTips(1), SizeIs(1));
    EXPECT_EQ(GameDataMgr::TipConfig().GetChapterTips(0).at(0)->id(), "Hint4_41");
}

TEST_F(Tables, WithoutAnyResourceEveryTableIsEmpty)
{
    Device::SetStreamingAssetsPath(dataFolder / "nowhere");
    AllowError("nowhere");
    AllowError("解析失败");
    ExpectError("==配置表[ChapterAbCfgs]解析失败");
    StartUp();
    EXPECT_THAT(GameDataMgr::ChapterAbCfgs().cfgs, IsEmpty());
    EXPECT_EQ(GameDataMgr::GameChat().GetConfig("C0_008"), nullptr);
}

TEST_F(Tables, TheJsonFormLoadsToo)
{
    WriteFileAtomically(DownloadedFile("Words.json"), R"({"Datas":[{"ID":"Mine","En":"word","Later":1}]})");
    EXPECT_EQ(TaskWord::Loader("Words")->GetConfig("Mine")->en(), "word");
    ExpectError("==配置表[Missing]解析失败");
    EXPECT_EQ(TaskWord::Loader("Missing"), nullptr);
}

TEST_F(Tables, RowsOutliveAReload)
{
    Supply(Convert<::TaskWord>(R"({"Datas":[{"ID":"Mine","En":"old"}]})"));
    StartUp();
    // This pointer is held across the reload on purpose. The new table no longer finds the row,
    // yet code that still holds it must be able to read it.
    const LanguageCfgItem* old = GameDataMgr::TaskWord().GetConfig("Mine");
    int rebuilds = 0;
    DataHooks::Get().rebuildTexts = [&] { ++rebuilds; };

    CheckNewConfig::Instance()->IsLocalNew = true;
    RunToEnd(GameDataMgr::Instance()->ReLoadConfig());
    EXPECT_EQ(GameDataMgr::TaskWord().GetConfig("Mine"), nullptr);
    EXPECT_EQ(old->en(), "old");
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(Tables, TheCurrentTaskIsTheLastOneReachedAndIsAnnouncedOnce)
{
    // Chapter 2 is walked in row order up to the first task not yet reached. "A" reaches 2_1, and
    // "B" with "C" reaches 2_2. The empty name in "A,,B" holds back 2_3, and with it 2_4, although
    // "A" is done by then.
    Supply(Convert<::TaskData>(R"({"Datas":[
        {"Name":"2_1","CompleteName":"A"}, {"Name":"2_2","CompleteName":"B,C"}, {"Name":"1_1","CompleteName":"A"},
        {"Name":"2_3","CompleteName":"A,,B"}, {"Name":"2_4","CompleteName":"A"}, {"Name":"0_1","CompleteName":"A"}]})"));
    std::vector<std::string> banners;
    DataHooks::Get().showTask = [&](const std::string& text) { banners.push_back(text); };
    StartUp();
    const auto play = [](int chapter) {
        GameDataMgr::LoadChapterData(chapter);
        for (const char* key : {"Z", "A", "B", "C", "D"}) {
            GameDataMgr::SaveDo(key);
            GameDataMgr::TaskData().ShowTaskTips();
        }
    };

    play(0);
    EXPECT_THAT(banners, IsEmpty());
    GameDataMgr::SetNowMission(1);
    // Mission 1 differs from the loaded chapter 2, so the banners prove that tasks follow the
    // chapter being played.
    GameDataMgr::isReview = true;
    play(2);
    EXPECT_THAT(banners, ElementsAre("2_1", "2_2"));
}

TEST_F(Tables, RoomsAreThoseOfTheChapterBeingPlayed)
{
    StartUp();
    ChapterAbCfgs table;
    table.cfgs = {{1, {{"Hall", "first", {}}}}, {2, {{"Hall", "second", {}}}}};
    GameDataMgr::SetNowMission(2);
    GameDataMgr::LoadChapterData(2);
    EXPECT_EQ(table.GetPanelAbInfoByPaneName("Hall")->abName, "second");
    EXPECT_EQ(table.GetPanelAbInfoByPaneName("hall"), nullptr);

    GameDataMgr::isReview = true;
    GameDataMgr::LoadChapterData(1);
    EXPECT_EQ(table.GetPanelAbInfoByPaneName("Hall")->abName, "first");

    // Chapter 3 has no entry in the table, which gives null and a logged error instead of the
    // rooms of another chapter.
    GameDataMgr::LoadChapterData(3);
    ExpectError("未发现当前章节 ab 配置");
    EXPECT_EQ(table.GetPanelAbInfoByPaneName("Hall"), nullptr);
    ExpectError("章节Ab 索引越界");
    EXPECT_EQ(table.cfgs[0].GetInfoByIndex(1), nullptr);
}

} // namespace
} // namespace lk
