/*
 * Covers the player's records from file to memory and back: reading damaged or odd saves, storing
 * values, removing progress, and the reports that saving sets off. Most tests place files in the
 * save folder, call StartUp, act through GameDataMgr's static methods and then look at the result
 * with Saved. Loading a chapter comes before saving chapter progress, because without one such
 * values are dropped.
 */
#include "core/crypto/SecretHelper.h"
#include "data/DataFixture.h"
#include "data/DataHooks.h"
#include "data/config/Tables.h"
#include "engine/base/Logging.h"

#include <nlohmann/json.hpp>

namespace lk {
namespace {

using namespace testing;
using Data = GameDataMgr;

class Records : public DataFixture {
protected:
    // Writes are queued, so they're flushed before the file is read and decrypted. This makes it
    // usable only for files that have been saved encrypted, not for the plain ones the tests
    // write.
    static nlohmann::json Saved(std::string_view key)
    {
        DataSaveHelper::Flush();
        return nlohmann::json::parse(SecretHelper::AESDecrypt(ReadWholeFile(SaveFile(key)).value()));
    }

    bool WasLogged(const std::string& text) const { return m_Log.find(text) != m_Log.npos; }

    // Declared before the listener that appends to it. Members are destroyed in reverse order, so
    // the listener is gone before the text is.
    std::string m_Log;
    LogListener m_Listener{[this](LogLevel, std::string_view line) { m_Log += line; }};
};

TEST_F(Records, ALoadSeesWhatIsStillQueued)
{
    StartUp();
    Data::LoadChapterData(1);
    Data::SaveDo("Fresh");
    Data::SavePhoneComplete("P1");
    // There's no flush in between: the reload has to find the values that are still waiting to be
    // written. Removing chapter 2 afterwards must not touch chapter 1.
    Data::LoadChapterData(1);
    Data::RemoveChapter(2);

    EXPECT_TRUE(Data::IsDo("Fresh"));
    EXPECT_TRUE(Data::IsPhoneComplete("P1"));
    EXPECT_EQ(Saved("Chapter1")["kvData"]["Fresh"], "1");
}

TEST_F(Records, ADamagedFileIsKeptAsideAndCostsNoOtherRecord)
{
    const std::string settings = R"({"Gold":5})";
    // Plain JSON is accepted as a save too, not only encrypted text.
    WriteFileAtomically(SaveFile("SettingUserData"), settings);
    WriteFileAtomically(SaveFile("PhoneUserData"), "{");
    StartUp();
    EXPECT_TRUE(Data::Instance()->IsInit());
    EXPECT_EQ(ReadWholeFile(SaveFile("PhoneUserData.damaged")), "{");

    const std::string whole = R"({"kvData":{"Door":"1"},"itemDatas":["Key"]})";
    // Each entry fails at a different stage: cut off while encrypted, cut off as plain text, not
    // text at all, valid JSON that isn't an object, and members of the wrong type.
    const std::string damaged[]{
        SecretHelper::AESEncrypt(whole).substr(0, 44),
        whole.substr(0, 25),
        std::string("\xff\0\x9c\x01 noise", 10),
        SecretHelper::AESEncrypt("[1,2]"),
        SecretHelper::AESEncrypt("null"),
        R"({"kvData":["Door"]})",
        R"({"kvData":{"Door":"1"},"itemDatas":"Key"})",
    };
    for (int i = 0; i < std::ssize(damaged); ++i) {
        SCOPED_TRACE(i);
        WriteFileAtomically(SaveFile("Chapter1"), damaged[i]);
        Data::LoadChapterData(1);

        // In the plain text cut at 25 characters and in the last case, "Door" comes before the
        // damage, yet nothing of a partly readable record may be kept.
        EXPECT_THAT(ChapterKeys(), IsEmpty());
        // Earlier copies aren't overwritten: the first is Chapter1.damaged, the second
        // Chapter1.damaged2, and so on.
        const std::string aside = i == 0 ? "Chapter1.damaged" : fmt::format("Chapter1.damaged{}", i + 1);
        EXPECT_EQ(ReadWholeFile(SaveFile(aside)), damaged[i]);
        EXPECT_TRUE(WasLogged(SaveFile("Chapter1").string() + " is damaged; it is kept as " + aside));
        EXPECT_EQ(Saved("Chapter1")["chapteID"], 1);
    }
    // The intact settings file was read but not rewritten; it's still the same plain text.
    EXPECT_EQ(ReadWholeFile(SaveFile("SettingUserData")), settings);
    EXPECT_EQ(Data::_SettingUserData->Gold, 5);
}

TEST_F(Records, AnEmptyFileIsANewRecordAndAnUnreadableOneIsKept)
{
    WriteFileAtomically(SaveFile("PhoneUserData"), "");
    // A folder stands where the file should be, so it can't be read. It has to be moved aside, or
    // the save below would have nowhere to go.
    WriteFileAtomically(SaveFile("SettingUserData") / "in the way", "");
    StartUp();

    EXPECT_TRUE(WasLogged("PhoneUserData is empty"));
    EXPECT_FALSE(exists(SaveFile("PhoneUserData.damaged")));
    EXPECT_TRUE(exists(SaveFile("SettingUserData.damaged")));
    Data::_SettingUserData->AddGold(1);
    EXPECT_EQ(Saved("SettingUserData")["Gold"], 1);
}

TEST_F(Records, AnErrorWhileTheRecordsLoadDoesNotHoldUpTheStart)
{
    WriteFileAtomically(SaveFile("SettingUserData"), R"({"Gold":4})");
    ExpectError("no such language");
    // Thrown in the middle of loading the settings. Start-up must still finish, with the gold kept
    // and the phone record able to save.
    DataHooks::Get().setLanguage = [](int) { throw std::runtime_error("no such language"); };
    StartUp();

    EXPECT_TRUE(Data::Instance()->IsInit());
    EXPECT_EQ(Data::_SettingUserData->Gold, 4);
    Data::SavePhoneDo("P1");
    EXPECT_EQ(Saved("PhoneUserData")["kvData"]["P1"], "1");
}

TEST_F(Records, ASaveCannotChooseAPathToBeWrittenTo)
{
    WriteFileAtomically(SaveFile("SettingUserData"), R"({"FileName":"../escaped","Gold":1})");
    StartUp();
    Data::_SettingUserData->UseGold(3);

    // 1 - 3 = -2, so gold may go below zero. The result lands in the record's usual file, whatever
    // "FileName" says.
    EXPECT_EQ(Saved("SettingUserData")["Gold"], -2);
    EXPECT_FALSE(exists(SaveFile("../escaped")));
}

TEST_F(Records, OnlySomeSettingsMembersAreReadBack)
{
    // The member IsOpenShake counts, even against "OpenShake" in kvData, and the language comes
    // from kvData. NowMission isn't read back and stays 0.
    WriteFileAtomically(
        SaveFile("SettingUserData"),
        R"({"IsOpenShake":false,"NowMission":4,"Unknown":[],"kvData":{"Language":"3","OpenShake":"1"}})");
    // The null members are passed over without losing m_Type behind them.
    WriteFileAtomically(SaveFile("PhoneUserData"), R"({"kvData":null,"m_PhoneIdData":null,"m_Type":2})");
    int language = 0;
    DataHooks::Get().setLanguage = [&](int saved) { language = saved; };
    StartUp();

    EXPECT_EQ(language, 3);
    EXPECT_FALSE(Data::_SettingUserData->IsOpenShake());
    EXPECT_EQ(Data::NowMission(), 0);
    EXPECT_EQ(Data::GetPhoneType(), 2);
}

TEST_F(Records, StoredTextsReadAsEachType)
{
    StartUp();
    Data::SaveDo("Early");
    // No chapter is loaded yet, so the value is dropped and GetInt gives its fallback.
    EXPECT_FALSE(Data::IsDo("Early"));
    EXPECT_EQ(Data::GetInt("Early", 4), 4);

    Data::LoadChapterData(0);
    const struct {
        const char* text;
        bool isDo;
        int number;
        bool flag;
    } cases[]{{"2", true, 2, true},
              {"1.5", true, 1, true},
              {"0", false, 0, false},
              {"false", false, 0, true},
              {"", false, 0, false}};
    // The fallback 9 never appears, since the key exists in every round; text that isn't a number
    // gives 0. "false" isn't done, yet GetBool takes it as true, and "1.5" is cut to 1.
    for (const auto& [text, isDo, number, flag] : cases) {
        Data::SaveString("Key", text);
        EXPECT_EQ(Data::IsDo("Key"), isDo) << text;
        EXPECT_EQ(Data::GetInt("Key", 9), number) << text;
        EXPECT_EQ(Data::GetBool("Key"), flag) << text;
    }

    Data::SaveFloatArray("Key", {0.1f, -2});
    EXPECT_EQ(Data::GetString("Key"), "0.1,-2");
    Data::SaveIntArray("Key", {7});
    EXPECT_THAT(Data::GetIntArray("Key"), Optional(ElementsAre(7)));
    Data::SaveIntArray("Key", {});
    // An empty array reads back as no value at all, not as an array without elements.
    EXPECT_EQ(Data::GetIntArray("Key"), std::nullopt);
    Data::SaveString("Key", "1,,2");
    ExpectError("malformed element");
    // One bad element spoils the whole array: an error is logged and the fallback is returned.
    EXPECT_THAT(Data::GetIntArray("Key", {5}), ElementsAre(5));

    Data::SaveDo("");
    Data::SaveDo("Last");
    Data::_ChapterData->DeleteLastData();
    // DeleteLastData removed "Last", the newest entry. "Key" was saved many times but has a single
    // entry.
    EXPECT_THAT(ChapterKeys(), ElementsAre("Key"));
}

// A table's condition is a list of steps, each done by itself or by one of its alternatives, such as a step made
// moot by the lock it led to.
TEST_F(Records, AConditionIsDoneWhenEachStepOrOneOfItsAlternativesIs)
{
    StartUp();
    Data::LoadChapterData(2);
    Data::SaveDo("Case");
    Data::SaveDo("Lid");
    // The comma separates steps and the slash alternatives, so "Case" stands in for the missing
    // "Umbrella".
    EXPECT_TRUE(Data::AreAllDone("Umbrella/Case", ','));
    EXPECT_TRUE(Data::AreAllDone("Umbrella/Case,Lid", ','));
    EXPECT_FALSE(Data::AreAllDone("Umbrella/Window", ','));
    // The first step is done through "Case", but "Window" isn't, and one open step is enough to
    // fail.
    EXPECT_FALSE(Data::AreAllDone("Umbrella/Case,Window", ','));
    EXPECT_FALSE(Data::AreAllDone("", ','));
    // Alternatives without names don't count as done.
    EXPECT_FALSE(Data::AreAllDone("/", ','));
}

TEST_F(Records, RemovedProgressStaysRemoved)
{
    StartUp();
    Data::LoadChapterData(1);
    Data::SaveDo("Old");
    Data::SavePhoneComplete("P1");
    Data::RemoveChapter(1);
    // The chapter stays in use after its removal and takes new values, but "Old" must not come
    // back with them on reload.
    Data::SaveDo("Later");
    Data::LoadChapterData(1);
    EXPECT_THAT(ChapterKeys(), ElementsAre("Later"));
    EXPECT_FALSE(Data::IsPhoneComplete("P1"));

    Data::SetNowMission(3);
    Data::_TipData->Buy("1_1");
    Data::RemoveAllData();
    // Nothing may be stored after everything was removed; Chapter1 is still empty below.
    Data::SaveDo("Stray");
    // Saved also flushes the queue, so it has to come before the files are read directly.
    EXPECT_EQ(Saved("SettingUserData")["NowMission"], 0);
    // Removed records are left as empty files, and Chapter4 has one although it was never loaded
    // here.
    for (const char* key : {"Chapter1", "TipData_Chapter1", "Chapter4", "PhoneUserData"})
        EXPECT_EQ(ReadWholeFile(SaveFile(key)), "") << key;
}

TEST_F(Records, ThePhoneListsOneConversationForEachContact)
{
    // Mum1 and Mum2 share an IconType, which makes them the same contact.
    Supply(ProtobufLoader::Convert<::PhoneChatCfgs>(
        R"({"Datas":[{"ID":"Mum1","IconType":1},{"ID":"Mum2","IconType":1},{"ID":"Boss","IconType":2}]})"));
    WriteFileAtomically(SaveFile("PhoneUserData"), R"({"m_PhoneIdData":["Retired"]})");
    StartUp();

    ExpectError("no phone conversation 'Unknown'");
    // A title missing from the table is logged and ignored, and doesn't set off the shake.
    Data::AddPhoneTitle("Unknown");
    EXPECT_FALSE(Data::IsPhoneShake());
    for (const char* title : {"Mum1", "Boss", "Mum2", "Boss"})
        Data::AddPhoneTitle(title);
    // Mum2 takes Mum1's place but goes to the end, and adding Boss again changes nothing.
    // "Retired" is no longer in the table but is kept, as it came from the save.
    EXPECT_THAT(Data::_PhoneUserData->GetPhoneData(), ElementsAre("Retired", "Boss", "Mum2"));
    EXPECT_TRUE(Data::IsPhoneShake());
}

TEST_F(Records, MilestonesAreReportedForVerifiedPlayersOnly)
{
    Supply(ProtobufLoader::Convert<::StatisticsLevel>(R"({"Datas":[{"ID":"3","condition":"Door"}]})"));
    Supply(ProtobufLoader::Convert<::StatisticsMission>(
        R"({"Datas":[{"name":"Hall","finish":"Door"},{"name":"Attic","begin":"Door"},{"name":"Roof","begin":"Door"}]})"));
    std::vector<std::string> reports;
    DataHooks& hooks = DataHooks::Get();
    hooks.reportLevel = [&](int level) { reports.push_back(std::to_string(level)); };
    hooks.reportMissionBegin = [&](const std::string& name) { reports.push_back("begin " + name); };
    hooks.reportMissionCompleted = [&](const std::string& name) { reports.push_back("end " + name); };
    StartUp();
    Data::LoadChapterData(1);

    // The player isn't verified yet, so this save reports nothing.
    Data::SaveDo("Door");
    hooks.isAuth = [] { return true; };
    // Saving the key is what counts, even with the value "0" and though the key already exists.
    // "Attic" and "Roof" both begin with "Door", but only the first of them is reported.
    Data::SaveDo("Door", "0");
    EXPECT_THAT(reports, ElementsAre("3", "begin Attic", "end Hall"));
}

} // namespace
} // namespace lk
