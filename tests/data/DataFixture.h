/*
 * Lets tests run the game's data without the rest of the game. StartUp loads the tables and then
 * the player's records, and starts saving last; RunToEnd steps the player until a routine is over.
 */
#pragma once

#include "core/storage/DataSaveHelper.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Files.h"
#include "engine/system/Device.h"
#include "support/EngineTest.h"

namespace lk {

// Keeps the order in which the entries are stored.
inline std::vector<std::string> ChapterKeys()
{
    std::vector<std::string> keys;
    for (const auto& entry : GameDataMgr::_ChapterData->Entries())
        keys.push_back(entry.key);
    return keys;
}

// The game's data on its own, in an empty data folder.
class DataFixture : public EngineTest {
protected:
    // Runs before the base class is torn down, so saving stops while the engine is still there.
    ~DataFixture() override { DataSaveHelper::Stop(); }

    void RunToEnd(Routine routine)
    {
        const RoutineHandle running =
            Node::Create("Runner")->AddComponent<Component>()->StartRoutine(std::move(routine));
        player.WaitUntil([&] { return !running.IsRunning(); }, "the routine to end");
    }

    void StartUp()
    {
        GameDataMgr::Instance()->Init();
        RunToEnd(GameDataMgr::Instance()->InitConfigData());
        RunToEnd(GameDataMgr::Instance()->InitUserData());
        DataSaveHelper::Start();
    }

    static std::filesystem::path SaveFile(std::string_view key)
    {
        return Device::PersistentDataPath() / "zentor/Data" / key;
    }
    static std::filesystem::path DownloadedFile(std::string_view name)
    {
        return Device::PersistentDataPath() / "config" / name;
    }

    // Stands in for a built-in table, as a downloaded copy does.
    static void Supply(const auto& table)
    {
        // Read when the tables load, so call this before StartUp.
        WriteFileAtomically(DownloadedFile(table.GetTypeName() + ".bytes"), table.SerializeAsString());
    }
};

} // namespace lk
