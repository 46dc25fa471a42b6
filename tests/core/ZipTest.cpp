/*
 * Packs and unpacks with ZipHelper, and sets the results against the command-line zip and unzip
 * tools and against archives built entry by entry with libzip. Pack and Unpack both go through
 * Outcome, which starts the work, steps the player and insists on exactly one report. All paths
 * lie in the test's data folder, where Unpack reads archive.zip and writes to out.
 */
#include "core/CoreTest.h"
#include "core/storage/ZipHelper.h"

#include <zip.h>

namespace lk {
namespace {

class Zip : public CoreTest {
protected:
    bool Pack(const std::filesystem::path& folder, const std::filesystem::path& to,
              std::vector<std::string> excluded = {})
    {
        return Outcome([&](Callback<bool> done) { ZipHelper::AsyncZip(folder, to, done, excluded); });
    }

    bool Unpack(std::string filter = {})
    {
        return Outcome([&](Callback<bool> done) {
            ZipHelper::AsyncUnZip(archive, dataFolder / "out", Unowned([done](bool ok, const std::string& message) {
                                      // A message has to accompany a failure and be absent on
                                      // success.
                                      EXPECT_EQ(ok, message.empty());
                                      done(ok);
                                  }),
                                  filter);
        });
    }

    // Each entry is stored uncompressed and holds "new " and its number.
    std::string Craft(const std::vector<std::string>& names)
    {
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // libzip doesn't copy these buffers and reads them in zip_close, so the texts must stay
        // put until then. A deque keeps its elements in place as it grows; a vector could move
        // them.
        std::deque<std::string> texts;
        for (const std::string& name : names) {
            const std::string& text = texts.emplace_back(fmt::format("new {}", texts.size()));
            const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
            // Stored text can be found in the archive's bytes, which the test of damaged archives
            // needs in order to alter one entry.
            zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        }
        zip_close(zip);
        return Read(archive);
    }

    // Prints every line of every file behind its path, in byte order. Empty files and folders
    // don't show up.
    std::string Unpacked() { return Shell("cd out && grep -r '' . | LC_ALL=C sort"); }

    const std::filesystem::path archive = dataFolder / "archive.zip";

private:
    bool Outcome(const std::function<void(Callback<bool>)>& start)
    {
        std::vector<bool> reports;
        start(Unowned([&](bool ok) { reports.push_back(ok); }));
        // The result must not arrive during the call itself, but within the steps that follow.
        EXPECT_TRUE(reports.empty());
        player.Step(3);
        EXPECT_EQ(reports.size(), 1u);
        // The expectation above doesn't stop the test, so at() throws if no report came instead of
        // reading past the end.
        return reports.at(0);
    }
};

TEST_F(Zip, UnzipReadsWhatWePack)
{
    // The output, self.zip, lies inside the folder being packed and must not end up in itself. The
    // .DS_Store file and the contents of the folder "zip" must be missing too, while the empty
    // file b is kept.
    Shell(
        "mkdir -p in/存档/zip in/empty && seq 5000 > in/存档/a && touch in/b in/.DS_Store in/存档/zip/old in/self.zip");
    ASSERT_TRUE(Pack(dataFolder / "in", dataFolder / "in/self.zip", {"zip"}));
    EXPECT_EQ(Shell("export LC_ALL=C.UTF-8; unzip -q in/self.zip -d out && cmp in/存档/a out/存档/a && find out -type "
                    "f | sort"),
              "out/b\nout/存档/a\n");
}

TEST_F(Zip, WeUnpackWhatZipPacks)
{
    Shell("mkdir -p in/sub in/empty in/__MACOSX out && cd in && echo 1 > a && echo 2 > sub/Android && "
          "echo 3 | tee __MACOSX/x sub/.DS_Store inner.zip && zip -qr ../archive.zip . && echo old > ../out/a");
    // The filter lets only sub through, so a keeps its old text until the second, unfiltered run.
    // A file called Android comes out as ZipAndroid.
    ASSERT_TRUE(Unpack("sub"));
    EXPECT_EQ(Unpacked(), "./a:old\n./sub/ZipAndroid:2\n");
    ASSERT_TRUE(Unpack());
    EXPECT_EQ(Unpacked(), "./a:1\n./sub/ZipAndroid:2\n");
    EXPECT_TRUE(is_directory(dataFolder / "out/empty"));
}

TEST_F(Zip, AnEmptyFolderPacksAndAMissingOneDoesNot)
{
    EXPECT_FALSE(Pack("", archive));
    EXPECT_FALSE(Pack(dataFolder / "archive", archive));
    EXPECT_FALSE(exists(archive));
    // The folder's name makes the archive written beside it the archive.zip that Unpack reads; the
    // trailing slash must not change that.
    create_directory(dataFolder / "archive");
    EXPECT_TRUE(Pack(dataFolder / "archive/", ""));
    EXPECT_TRUE(Unpack());
}

TEST_F(Zip, NoEntryLandsOutsideTheTarget)
{
    // "../out2/sibling" begins with the target's own name, so comparing paths as plain text would
    // let it pass. "a/../inside" resolves to a place within the target and is written; as the
    // entry with index 5 it holds "new 5", and "./inside" after it doesn't replace it.
    Craft({"../up", "../out2/sibling", "a/../../b/climb", dataFolder / "absolute/x", "../folder/", "a/../inside",
           "./inside"});
    EXPECT_TRUE(Unpack());
    EXPECT_EQ(Unpacked(), "./inside:new 5\n");
    EXPECT_EQ(Shell("ls"), "archive.zip\nout\nshell.out\n");
}

TEST_F(Zip, ADamagedArchiveReplacesNothing)
{
    ExpectError("==解压错误:");
    Shell("mkdir out && echo old | tee out/first > out/second");
    // "third" would have to be both a file and a folder, so this archive can't be written out
    // although its entries are intact.
    const std::string clashing = Craft({"first", "third", "third/file"});
    const std::string sound = Craft({"first", "second"});
    // The replacement has the same length, so sizes and offsets still fit and only the checksum of
    // "second" is wrong.
    const std::string wrongChecksum = std::string(sound).replace(sound.find("new 1"), 5, "bad 1");
    for (const std::string& bytes : {wrongChecksum, sound.substr(0, sound.size() / 2), std::string(), clashing}) {
        WriteFileAtomically(archive, bytes);
        EXPECT_FALSE(Unpack());
        // "first" is readable in some of these archives, yet it too must keep its old text: a
        // failure further on leaves earlier files as they were.
        EXPECT_EQ(Unpacked(), "./first:old\n./second:old\n");
    }
    remove(archive);
    EXPECT_FALSE(Unpack());
}

} // namespace
} // namespace lk
