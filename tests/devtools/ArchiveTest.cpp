/*
 * Tests backing up and restoring the whole save, both through the developer menu and by calling
 * ArchiveUtil. Backups and restores finish over later frames, so the tests step the player before
 * looking at the result. What a restore really did shows after Resume, when the game reads its
 * saves again; a successful restore ends the running game, a failed one lets it continue.
 */
#include "core/Tools.h"
#include "core/storage/DataSaveHelper.h"
#include "core/storage/UserData.h"
#include "data/records/GameDataMgr.h"
#include "desktop/device/ArchiveFolder.h"
#include "devtools/Menu.h"
#include "devtools/archives/ArchiveUtil.h"
#include "engine/base/Files.h"
#include "engine/scene/Frame.h"
#include "engine/system/Device.h"
#include "services/Plugins.h"
#include "support/RoomTest.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class ArchiveTest : public RoomTest {
protected:
    // The menu belongs to developer settings, which have to be in place before a test starts the
    // game.
    ArchiveTest() { UseSettings("developer"); }

    fs::path Archive(const std::string& name) const { return dataFolder.Path() / "archives" / (name + ".zip"); }
};

void BackUp(Player& player, const std::string& name)
{
    // Opens the backup popup, replaces the name and confirms, then gives the backup five frames to
    // finish. An empty name is passed on as it is.
    PressInMenu({"备份存档"});
    player.Tap("ArchiveName");
    player.Type(name);
    Snapshot(player, "dev-backup");
    player.Tap("SaveArchive");
    player.Step(5);
}

std::vector<std::string> ArchiveNames()
{
    std::vector<std::string> names;
    for (const fs::path path : ArchiveUtil::GetArchivList())
        names.push_back(path.stem());
    return names;
}

TEST_F(ArchiveTest, ARestoreBringsBackExactlyWhatWasBackedUp)
{
    PlayIn("M9Hall", [](Player& player) {
        // Still queued when the backup starts.
        GameDataMgr::SaveDo("Before");
        ArchiveUtil::BakArchiv("early");
        player.Step(5);
        // Made after the backup, as is the move to the attic, so the restore has to undo both.
        GameDataMgr::SaveDo("After");
        EnterRoom(player, "M9Attic");

        PressInMenu({"恢复存档"});
        player.Tap("Archive/Restore");
        player.WaitUntil([] { return Frame::QuitRequest().has_value(); }, "the game to quit");
        // The restored files are already in place while the game is still quitting. A late save
        // must not overwrite them, so neither this key nor the 9000 added to the play time may
        // turn up after Resume.
        GameDataMgr::SaveDo("OnTheWayOut");
        UserData::GetData()->AddTotalTime(9000);
    });
    Resume([](Player&) {
        EXPECT_EQ(GameDataMgr::ExitPanelName(), "M9Hall");
        EXPECT_TRUE(GameDataMgr::IsDo("Before"));
        EXPECT_FALSE(GameDataMgr::IsDo("After") || GameDataMgr::IsDo("OnTheWayOut"));
        EXPECT_LT(Tools::GameTotalTime(), 9000);
    });
}

TEST_F(ArchiveTest, ACorruptOrVanishedArchiveChangesNothingAndSavingGoesOn)
{
    fs::create_directories(Archive("").parent_path());
    WriteFileAtomically(Archive("broken"), "PK, but no more than that");
    PlayIn("M9Hall", [this](Player& player) {
        GameDataMgr::SaveDo("Before");
        // A missing archive throws at once in the caller, while a corrupt one is found out later
        // and reported through the log and a message on screen.
        EXPECT_THROW(ArchiveUtil::RecoverArchiv(Archive("gone")), std::runtime_error);

        ExpectError("解压错误");
        ExpectError("存档解压失败!");
        PressInMenu({"恢复存档"});
        player.Tap("Archive/Restore");
        player.Wait(500ms);
        Snapshot(player, "dev-restore");
        EXPECT_THAT(Player::Texts(), Contains(HasSubstr("存档解压失败!")));
        EXPECT_FALSE(Frame::QuitRequest());
        // Gold added after the failure must reach the disk, which shows that saving was taken up
        // again.
        GameDataMgr::_SettingUserData->AddGold(7);

        player.Tap("Archive/Delete");
        EXPECT_THAT(Player::FindAll("Archive"), IsEmpty());
        EXPECT_FALSE(fs::exists(Archive("broken")));
    });
    Resume([](Player&) {
        EXPECT_TRUE(GameDataMgr::IsDo("Before"));
        EXPECT_EQ(GameDataMgr::_SettingUserData->Gold, 7);
    });
}

TEST_F(ArchiveTest, ProgressMadeWhileAFailingRestoreRunsIsKept)
{
    fs::create_directories(Archive("").parent_path());
    WriteFileAtomically(Archive("broken"), "");
    PlayIn("M9Hall", [this](Player& player) {
        AllowError("解压");
        ArchiveUtil::RecoverArchiv(Archive("broken"));
        // No frame has passed since the restore began, so this key and the flush fall into the
        // time when it is still running. The failure must not cost the player that progress.
        GameDataMgr::SaveDo("Meanwhile");
        DataSaveHelper::Flush();
        player.Step(5);
    });
    Resume([](Player&) { EXPECT_TRUE(GameDataMgr::IsDo("Meanwhile")); });
}

TEST_F(ArchiveTest, NamesStayInTheFolderAndOneBackupRunsAtATime)
{
    PlayIn("M9Hall", [this](Player& player) {
        // A stray file in the working folder for zips must not be packed into the next backup.
        WriteFileAtomically(Device::PersistentDataPath() / "zip" / "leftover.txt", "");
        BackUp(player, "../a,b\\c");
        // Zip files store their entry names uncompressed, so a search in the raw bytes shows what
        // was packed. In the archive name the slash, the comma and the backslash have each become
        // an underscore.
        EXPECT_THAT(*ReadWholeFile(Archive(".._a_b_c")), AllOf(HasSubstr("zentor.data"), Not(HasSubstr("leftover"))));
        BackUp(player, "");

        ArchiveUtil::BakArchiv("first");
        // Requested while the first backup is still running, so it is dropped, not queued: no
        // "second" appears in the list below.
        ArchiveUtil::BakArchiv("second");
        player.Step(5);

        // 90061 seconds are 86400 + 3600 + 61, that is one day, one hour and a bit over a minute.
        // The quick name keeps the days and hours and drops the rest.
        UserData::GetData()->gameTotalTime = 90'061;
        PressInMenu({"备份存档"});
        player.Tap("QuickName");
        player.Tap("SaveArchive");
        player.Step(5);
        EXPECT_THAT(ArchiveNames(),
                    ElementsAre(".._a_b_c", MatchesRegex("20[0-9]{2}(-[0-9]{2}){5}"), "first", "总游戏时长_1天1时"));
        EXPECT_THAT(Player::FindAll("Pop_ArchivName"), IsEmpty());
    });
}

TEST_F(ArchiveTest, AFailingPlugInOrBackupLeavesNothingBehindAndTheNextOneWorks)
{
    // Fails on start and refuses permission until told otherwise, so the popup must stay closed at
    // first.
    struct Unwilling : ArchiveFolder {
        void init(const std::string&) override { throw std::runtime_error("not started"); }
        bool CheckPermissions() override { return allows; }
        bool allows = false;
    };
    PlayIn("M9Hall", [](Player& player) {
        const auto plugIn = std::make_shared<Unwilling>();
        Plugins::Slot<UserFile>() = plugIn;
        ExpectError("not started");
        PressInMenu({"备份存档"});
        EXPECT_THAT(Player::FindAll("Pop_ArchivName"), IsEmpty());

        plugIn->allows = true;
        // A name of 300 characters is longer than common file systems accept, so that backup
        // fails. The next one must still run, and neither may leave files in the working folder.
        for (const std::string& name : {std::string(300, 'x'), std::string("fits")}) {
            ArchiveUtil::BakArchiv(name);
            player.Step(5);
        }
        EXPECT_THAT(ArchiveNames(), ElementsAre("fits"));
        EXPECT_TRUE(fs::is_empty(Device::PersistentDataPath() / "zip"));
    });
}

TEST_F(ArchiveTest, OffAndroidTheRowsAreMadeUpAndRestoringLeavesSavingOn)
{
    PlayIn("M9Hall", [](Player& player) {
        Device::SetPlatform(RuntimePlatform::LinuxPlayer);
        PressInMenu({"恢复存档"});
        // Tapping restore on a made-up row has nothing to restore, so saving must not stay
        // switched off; the key saved next has to survive.
        player.Tap("Archive/Restore");
        EXPECT_THAT(Player::Texts(), IsSupersetOf({"1", "2", "3"}));
        GameDataMgr::SaveDo("After");
    });
    Resume([](Player&) { EXPECT_TRUE(GameDataMgr::IsDo("After")); });
}

} // namespace
} // namespace lk
