/*
 * Checks that queued save texts reach the encrypted files at the right moment. AddDataStr only
 * records a text; the end of a frame hands it to a writer thread, and a flush writes it without
 * waiting for that. PendingText shows what is still on its way and Stored what the file holds, so
 * a load has to ask in that order.
 */
#include "core/CoreTest.h"
#include "core/crypto/SecretHelper.h"
#include "core/storage/DataSaveHelper.h"
#include "core/storage/KvData.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"

#include <thread>

namespace lk {
namespace {

using namespace DataSaveHelper;

class SaveWriter : public CoreTest {
protected:
    SaveWriter() { KvDataConfig::SetFileSavePath(dataFolder.Path()); }

    static std::string Stored(std::string_view key) { return SecretHelper::AESDecrypt(KvData::GetString(key)); }
};

TEST_F(SaveWriter, RecordsAreWhatOpensslReadsAndWrites)
{
    const std::string cipher =
        "openssl enc -aes-128-cbc -a -A -K 516d3454784c7738526b563263487336 -iv " + std::string(32, '0');
    Start();
    AddDataStr("Chapter1", R"({"门":"1"})");
    FlushOnQuit();
    EXPECT_EQ(Shell(cipher + " -d -in Chapter1"), R"({"门":"1"})");

    Shell("printf 'exactly 16 bytes' | " + cipher + " -out Chapter2");
    EXPECT_EQ(Stored("Chapter2"), "exactly 16 bytes");
}

TEST_F(SaveWriter, TheThreadGetsTheTextsOfAFrameOnlyAtItsEnd)
{
    Start();
    AddDataStr("Earlier", "frame");
    player.Step();
    AddDataStr("Chapter1", "item spent");
    // Sleeps rather than steps, as a step would end the frame. Once the earlier text is through,
    // Chapter1 can be missing only because it was not handed over yet.
    while (PendingText("Earlier"))
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(Stored("Chapter1"), "");

    AddDataStr("Chapter1", "item spent, door open");
    player.WaitInRealTime([] { return !PendingText("Chapter1"); }, "the writer");
    EXPECT_EQ(Stored("Chapter1"), "item spent, door open");
}

TEST_F(SaveWriter, ALoadAlwaysFindsTheNewestTextWhileTheThreadWrites)
{
    Start();
    const auto end = std::chrono::steady_clock::now() + 1s;
    for (int change = 0; std::chrono::steady_clock::now() < end; ++change) {
        AddDataStr("Chapter1", std::to_string(change));
        player.Step();
        // The pending text is asked for first: if the thread finishes in between, the file is
        // already new, whereas the other order could return an old file.
        const std::optional<std::string> pending = PendingText("Chapter1");
        ASSERT_EQ(pending ? *pending : Stored("Chapter1"), std::to_string(change));
    }
}

TEST_F(SaveWriter, TextsThatMustNotReachTheFileDoNot)
{
    Settings::Overlay(R"({"build": {"db": 500}})");
    AddDataStr("Early", "before the start");
    Start();
    AddDataStr("Kept", "plain in a developer build");
    AddDataStr("Reset", "queued");
    player.Step();
    AddDataStr("Reset", "of this frame");
    // Has to discard both texts queued above as well, or the flush would write one of them over
    // the empty file.
    WriteNow("Reset", "");
    FlushOnPause();
    AddDataStr("Kept", "");
    Flush();
    AddDataStr("Dropped", "by Stop");
    Stop();
    Start();
    AddDataStr("Kept", "over a restored archive");
    // Set while a text is waiting, so the type must count at the time of writing, not of queuing.
    KvDataConfig::SetSaveType(KvDataSaveType::NotSave);
    FlushOnQuit();

    EXPECT_EQ(Read(dataFolder / "Kept"), "plain in a developer build");
    EXPECT_EQ(Read(dataFolder / "Reset"), "");
    EXPECT_EQ(Read(dataFolder / "Early"), "<missing>");
    EXPECT_EQ(Read(dataFolder / "Dropped"), "<missing>");
}

TEST_F(SaveWriter, OnTheWebItWritesFromTheFrameLoop)
{
    Device::SetPlatform(RuntimePlatform::WebGLPlayer);
    Start();
    AddDataStr("Chapter1", "text");
    // Nothing is written after 0.9 s but the text is there after 1.1 s, so the frame loop writes
    // about a second later.
    player.Wait(900ms);
    EXPECT_EQ(Stored("Chapter1"), "");
    player.Wait(200ms);
    EXPECT_EQ(Stored("Chapter1"), "text");
}

} // namespace
} // namespace lk
