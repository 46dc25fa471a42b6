/*
 * Runs the game twice over one data folder to see what survives on disk. Scripts go through
 * AfterStartUp, because the records can be used just after they have been read, and SaveFile gives
 * the paths that a test inspects or damages while no game is running.
 */
#include "core/crypto/SecretHelper.h"
#include "data/DataFixture.h"
#include "data/assets/ABMgr.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Files.h"
#include "support/GameTest.h"

namespace lk {
namespace {

using namespace testing;
using Data = GameDataMgr;

class SavedGame : public GameTest {
protected:
    // By the time the start-up loads its bundles, the records are read and the save writer runs.
    void AfterStartUp(const std::function<void()>& script)
    {
        Play([&](Player& player) {
            player.WaitUntil([] { return Data::Instance()->IsInit() && ABMgr::HasAb("font"); }, "the start-up");
            script();
        });
    }

    std::filesystem::path SaveFile(std::string_view key) const { return dataFolder / "files/zentor/Data" / key; }
};

TEST_F(SavedGame, ProgressIsEncryptedAndBackAfterARestart)
{
    AfterStartUp([] {
        Data::LoadChapterData(2);
        // The repeated "Zebra" must not add a second entry or move the first, and the order of
        // first use is kept instead of sorting.
        for (const char* key : {"Zebra", "Apple", "Mango", "Zebra"})
            Data::SaveDo(key);
        Data::_ChapterData->AddGoodsItem("M2_Item1");
        Data::SetExitPanelName("Hall");
        Data::_TipData->Buy("2_1");
        // The flag takes effect with the following LoadChapterData, so "Replayed" goes to a
        // separate record and the normal progress of chapter 2 keeps its three keys.
        Data::isReview = true;
        Data::LoadChapterData(2);
        Data::SaveDo("Replayed");
    });
    const std::string file = ReadWholeFile(SaveFile("Chapter2")).value();
    EXPECT_THAT(file, Not(HasSubstr("Zebra")));
    EXPECT_THAT(SecretHelper::AESDecrypt(file), HasSubstr(R"("kvData":{"Zebra":"1","Apple":"1","Mango":"1"})"));

    AfterStartUp([] {
        Data::LoadChapterData(2);
        EXPECT_THAT(ChapterKeys(), ElementsAre("Zebra", "Apple", "Mango"));
        EXPECT_TRUE(Data::IsDo("Apple"));
        EXPECT_THAT(Data::_ChapterData->GetGoodsItems(), ElementsAre("M2_Item1"));
        EXPECT_EQ(Data::ExitPanelName(), "Hall");

        Data::isReview = true;
        Data::LoadChapterData(2);
        EXPECT_THAT(ChapterKeys(), ElementsAre("Replayed"));
        // Bought tips are shared between normal play and review, unlike the chapter keys. Loading
        // chapter 2 also leaves the mission number at 0.
        EXPECT_TRUE(Data::_TipData->IsBuy("2_1"));
        EXPECT_EQ(Data::PlayingChapter(), 2);
        EXPECT_EQ(Data::NowMission(), 0);
    });
}

TEST_F(SavedGame, TheGameStartsOverDamagedSettings)
{
    WriteFileAtomically(SaveFile("SettingUserData"), "\xff\x01 noise");
    // This file is plain JSON, not encrypted, and must still load although its neighbour is
    // unreadable. The unreadable bytes are kept unchanged under a ".damaged" name.
    WriteFileAtomically(SaveFile("PhoneUserData"), R"({"m_Type":2})");
    AfterStartUp([] { EXPECT_EQ(Data::GetPhoneType(), 2); });

    EXPECT_EQ(ReadWholeFile(SaveFile("SettingUserData.damaged")), "\xff\x01 noise");
    EXPECT_THAT(ReadWholeFile(dataFolder / "logs/latchkey.log").value(), HasSubstr("SettingUserData is damaged"));
}

} // namespace
} // namespace lk
