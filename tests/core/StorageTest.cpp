/*
 * Exercises the storage layer on real files, a real SQLite database and the preferences. Results
 * are checked from outside where possible: by reading files back, with the openssl command or
 * through a second database connection. Writes that are to be killed or to meet a broken disk run
 * in a forked child, so the test process survives. The key-value store sends a value to one or
 * more back ends according to the save type.
 */
#include "core/CoreTest.h"
#include "core/storage/DataSaveHelper.h"
#include "core/storage/FileUtil.h"
#include "core/storage/KvData.h"
#include "core/storage/SqlMgr.h"
#include "core/storage/UserData.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <random>
#include <thread>

namespace lk {
namespace {

namespace fs = std::filesystem;

class Storage : public CoreTest {
protected:
    void RunSql(const char* statement)
    {
        sqlite3* database = nullptr;
        sqlite3_open((Device::PersistentDataPath() / "zentor/db/data.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    const fs::path file = dataFolder / "saves/Chapter1";
    SqlMgr& sql = *SqlMgr::Instance();
};

TEST_F(Storage, AWriterKilledAtAnyMomentLeavesAWholeFile)
{
    // Different letters and lengths make a mixture or a cut-off file equal to neither version.
    const std::array versions = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    FileUtil::WriteFileByPath(file, versions[0]);
    std::mt19937 chance(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Only the kill ends this loop, so the child never returns to the test framework and
            // runs no clean-up code.
            for (unsigned i = round;; ++i)
                FileUtil::WriteFileByPath(file, versions[i % 2]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 8000));
        kill(writer, SIGKILL);
        // Once this returns the child is surely gone, and nothing can change the file while it is
        // read.
        waitpid(writer, nullptr, 0);
        const std::string found = Read(file);
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes in round " << round;
    }
}

TEST_F(Storage, AFailedWriteIsAWarningAndKeepsTheOldFile)
{
    const auto failsWithWarning = [&](const std::function<void()>& breakDisk) {
        // A lowered size limit or a changed user cannot simply be taken back, so the disk is
        // broken in a child. Its exit status carries the result: 0 for a refused write with
        // exactly one warning.
        const pid_t child = fork();
        if (child == 0) {
            breakDisk();
            _exit(!FileUtil::WriteFileByPath(file, std::string(100'000, 'x')) && Logged("Cannot write") == 1 ? 0 : 1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    };
    FileUtil::WriteFileByPath(file, "old");

    EXPECT_TRUE(failsWithWarning([] {
        const rlimit full{50'000, 50'000};
        // By default this signal kills a process that exceeds the size limit; ignored, the write
        // fails with an error instead. The text of 100,000 bytes is twice the limit.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }));
    EXPECT_TRUE(failsWithWarning([&] {
        // The folder refuses new files, while the data folder around it stays open to the other
        // user.
        Shell("chmod 555 saves && chmod 755 .");
        std::ignore = setuid(65534); // permissions do not bind root
    }));
    // Makes the folder writable again, so the next write can fail only for its missing content.
    fs::permissions(file.parent_path(), fs::perms::owner_all);
    EXPECT_FALSE(FileUtil::WriteFileToByte(file, std::nullopt));
    EXPECT_FALSE(FileUtil::WriteFileByPath("no-folder", "text"));

    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Shell("ls -A saves"), "Chapter1\n");
}

TEST_F(Storage, FoldersAreCopiedAndEmptied)
{
    // The octal bytes are a UTF-8 byte order mark, which reading as text removes: only "top" comes
    // back.
    Shell("mkdir -p a/Android/res a/sub && printf '\\357\\273\\277top' > a/top && touch a/Android/res/kept a/Android/x "
          "a/sub/y");
    FileUtil::CopyFolder(dataFolder / "a", dataFolder / "flat", false);
    FileUtil::CopyDir(dataFolder / "a", dataFolder / "deep");
    EXPECT_EQ(Shell("diff -r a deep && ls flat"), "top\n");
    EXPECT_EQ(FileUtil::ReadFileByPath(dataFolder / "flat/top"), "top");
    EXPECT_ANY_THROW(FileUtil::CopyFile(dataFolder / "a/top", dataFolder / "flat/top", false));
    FileUtil::CopyDir(dataFolder / "a", "");
    EXPECT_EQ(Logged("无法复制!"), 1);

    FileUtil::DeleteDirectory(dataFolder / "a", false);
    FileUtil::DeleteDirAllFiles(dataFolder / "deep", false);
    EXPECT_EQ(Shell("find a; ls deep"), "a\na/Android\na/Android/res\na/Android/res/kept\nAndroid\nsub\n");
}

TEST_F(Storage, JsonFailuresAreReportedWithoutQuotingTheText)
{
    EXPECT_EQ(JsonUtil::ToJson(std::vector{1, 2}, true, "", true), "[1,2]");
    EXPECT_EQ(JsonUtil::ToJson(std::optional<int>()), "");
    EXPECT_THROW(JsonUtil::ToJson(std::string("\xff")), std::runtime_error);
    EXPECT_FALSE(JsonUtil::FromJson<std::string>("\"private", "Record"));
    EXPECT_EQ(Logged("Record-----json字符串序列化为对象 异常-----"), 1);
    EXPECT_EQ(Logged("private"), 0);
    EXPECT_EQ(EngineExtensions::CloneObj(std::vector{1, 2}), (std::vector{1, 2}));
}

TEST_F(Storage, TheFileStoreGivesTheDefaultOnlyWhenNothingIsStored)
{
    ExpectError("未配置存档路径");
    KvData::SetString("Chapter1", "lost");
    KvDataConfig::SetFileSavePath(file.parent_path());
    EXPECT_EQ(KvData::GetInt("Chapter1", 7), 7);
    // Text that is no number yields 0 and not the default 7, because something is stored; "3.9" is
    // cut to 3.
    for (const auto& [text, number] : {std::pair{"abc", 0}, {"", 0}, {"3.9.1", 0}, {"3.9", 3}}) {
        KvData::SetString("Chapter1", text);
        EXPECT_EQ(KvData::GetInt("Chapter1", 7), number) << text;
    }
    EXPECT_FALSE(KvData::HasKey("Chapter1"));
    KvData::SetFloat("Volume", 0.1f);
    EXPECT_EQ(KvData::GetFloat("Volume"), 0.1f);
    KvData::SetString("List", "[4]");
    EXPECT_EQ(KvData::GetString<std::vector<int>>("List"), std::vector{4});
}

TEST_F(Storage, EachSaveTypeWritesItsBackEnds)
{
    KvDataConfig::SetFileSavePath(file.parent_path());
    sql.Init();
    // The keys are save types, the letters the stores written: f for the file, s for the database,
    // p for the preferences. Types without a letter store nothing, so reading returns the default.
    const std::map<int, std::string> backEnds = {{1, "f"},  {2, "p"},   {3, "fp"},   {4, "s"}, {5, "fs"},
                                                 {6, "sp"}, {7, ""},    {8, "f"},    {9, "f"}, {10, "fp"},
                                                 {11, ""},  {12, "fs"}, {14, "fsp"}, {100, ""}};
    for (const auto& [type, expected] : backEnds) {
        const std::string key = fmt::format("Key{}", type);
        KvDataConfig::SetSaveType(static_cast<KvDataSaveType>(type));
        KvData::SetString(key, "value");
        EXPECT_EQ(fmt::format("{}{}{}", fs::exists(file.parent_path() / key) ? "f" : "", sql.HasKey(key) ? "s" : "",
                              Preferences::HasKey(key) ? "p" : ""),
                  expected)
            << type;
        EXPECT_EQ(KvData::GetString(key, "default"), expected.empty() ? "default" : "value") << type;
    }
    KvDataConfig::SetSaveType(static_cast<KvDataSaveType>(14));
    // Key2 was written under type 2, to the preferences alone, so type 14 has to look past the
    // stores that lack it.
    EXPECT_EQ(KvData::GetString("Key2"), "value");
}

TEST_F(Storage, TheDatabaseKeepsTypedValuesAcrossReopening)
{
    // Holds a quote and a whole statement; it must come back unchanged as key and as value, with
    // the table still there.
    const std::string hostile = "x'; DROP TABLE data; --";
    sql.SetString("closed", "ignored");
    sql.Init();
    sql.SetString(hostile, hostile);
    sql.SetLong("long", 1LL << 40);
    sql.SetString("changed", "text");
    sql.SetFloat("changed", 2.5f);
    sql.SetInt("deleted", 1);
    sql.DeleteValue("deleted");
    sql.SetString("digits", "12");
    RunSql("INSERT INTO data (key, valueType) VALUES ('unknown', 5)");

    // Lets go of the open database without deleting its rows, so that the values below come from
    // the file, which Init has to find at the path it is moved to.
    sql.Clear();
    Shell("mv files/zentor/db/data.db files/zentor/zentor.db");
    sql.Init();
    EXPECT_EQ(sql.GetString(hostile), hostile);
    EXPECT_EQ(sql.GetLong("long"), 1LL << 40);
    EXPECT_EQ(sql.GetFloat("changed"), 2.5f);
    EXPECT_EQ(sql.GetInt("changed"), 2);
    EXPECT_EQ(sql.GetInt("digits"), 12);
    // 1 << 40 does not fit an int, and the read throws instead of returning a cut value.
    EXPECT_ANY_THROW(sql.GetInt("long"));
    EXPECT_ANY_THROW(sql.GetInt(hostile));
    for (const char* key : {"closed", "deleted", "unknown"})
        EXPECT_FALSE(sql.HasKey(key)) << key;
    EXPECT_TRUE(SqlData().SQL_Select("valueInt"));
    EXPECT_FALSE(SqlData().SQL_Select("1"));
}

TEST_F(Storage, AValueWhoseInsertFailedIsStoredByItsNextSet)
{
    sql.Init();
    RunSql("CREATE TRIGGER refuse BEFORE INSERT ON data BEGIN SELECT RAISE(FAIL, 'no'); END");
    sql.SetInt("gold", 1);
    EXPECT_EQ(Logged("==[SqlData ExecuteNonQuery]==:  no"), 1);
    EXPECT_EQ(sql.GetInt("gold"), 1);
    RunSql("DROP TRIGGER refuse");
    // The row was never created, so this has to insert again; an update would match no row and
    // lose the 2. Init then reloads from the database to prove it.
    sql.SetInt("gold", 2);
    sql.Init();
    EXPECT_EQ(sql.GetInt("gold"), 2);
}

TEST_F(Storage, TheIdentityFileIsWhatOpensslReadsAndWrites)
{
    const std::string cipher = "openssl enc -aes-128-ecb -a -A -K 48783357714e376d4c63355462523179";
    UserData::GetData()->AddTotalTime(0);
    EXPECT_FALSE(fs::exists(UserData::FilePath()));
    for (int second = 0; second < 5; ++second)
        UserData::GetData()->AddTotalTime(1);
    DataSaveHelper::Flush();
    EXPECT_EQ(Shell(cipher + " -d -in files/zentor/zentor.data"),
              R"({"tkId":null,"idName":null,"idNumber":null,"authID":null,"gameTotalTime":5})");

    // A field missing from the file reads as null, and an unknown one is ignored.
    Shell(R"(printf '{"idName":"张三","extra":1}' | )" + cipher + " -out files/zentor/zentor.data");
    EXPECT_EQ(UserData::GetData(true)->idName, "张三");
    EXPECT_EQ(UserData::GetData()->tkId, std::nullopt);
}

TEST_F(Storage, OnlyASoundDownloadReplacesTheIdentityFile)
{
    const fs::path download = dataFolder / "download";
    UserData::GetData()->SetTkId("mine");
    // "AAAA" is valid base64 but decodes to 3 bytes, less than one 16-byte AES block.
    for (const char* damaged : {"", " {}", "{\"tkId\":", "AAAA"}) {
        WriteFileAtomically(download, damaged);
        EXPECT_FALSE(UserData::AdoptFile(download)) << damaged;
    }
    EXPECT_EQ(UserData::ParseData()->tkId, "mine");

    WriteFileAtomically(download, R"({"tkId":"cloud"})");
    EXPECT_TRUE(UserData::AdoptFile(download));
    // With saving off, adding time cannot write the data in memory back over the adopted file.
    KvDataConfig::SetSaveType(KvDataSaveType::NotSave);
    UserData::GetData()->AddTotalTime(5);
    EXPECT_EQ(UserData::ParseData()->tkId, "cloud");
}

} // namespace
} // namespace lk
