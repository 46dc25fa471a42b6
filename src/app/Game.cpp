/*
 * Brings one run of the game up and takes it down again. The constructor settles folder, settings
 * and seed, checks that the run can go ahead, and only then registers classes, finds the scenes,
 * connects the hooks and builds the first scene. A failed check throws a message that main logs
 * before it returns a failure. The destructor settles what is half done, flushes the saves and
 * shuts the scene down, in that order.
 */
#include "app/Game.h"

#include "app/Classes.h"
#include "app/Hooks.h"
#include "core/Lifecycle.h"
#include "core/Tools.h"
#include "data/DataHooks.h"
#include "data/records/GameDataMgr.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "engine/text/Font.h"
#include "scene/ComponentBase.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"

#include <random>

namespace lk {

namespace {

// The process's own part in the scene.
class Application : public Component {
public:
    // The settings record is there only some frames into the start-up.
    Routine StoreLanguage(int language)
    {
        co_await Until{[] { return GameDataMgr::Instance()->IsInitUserData(); }};
        GameDataMgr::_SettingUserData->SetLanguage(language);
        // ConnectShell binds this hook to LanguageMgr::SetLanguage, so ConnectHooks must have run
        // before the routine gets this far.
        DataHooks::Get().setLanguage(language);
    }

private:
    void OnApplicationPause(bool paused) override
    {
        if (paused)
            FlushOnPause();
    }
};

// Better no game at all than one that forgets an evening's progress.
void RequireWritableSaves()
{
    // A failing exists() reports through the error code and counts as no folder, so the probe then
    // goes to the data folder.
    std::error_code ignored;
    const bool hasSaves = std::filesystem::exists(Device::PersistentDataPath(), ignored);
    const std::filesystem::path folder = hasSaves ? Device::PersistentDataPath() : Device::DataFolder();
    try {
        // Making the file is the test: a folder that refuses it throws here, and the handler turns
        // that into the player's message.
        const AtomicFile neverCommitted(folder / "probe");
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("Progress cannot be saved in {} ({}). --data-dir names another folder.",
                                             folder.string(), error.code().message()));
    }
}

// Two games on one folder would overwrite each other's saves.
std::unique_ptr<FileLock> LockDataFolder()
{
    // The lock file lies in the data folder itself, so games with different --data-dir values do
    // not block each other.
    auto lock = std::make_unique<FileLock>(Device::DataFolder() / ".lock");
    if (!lock->IsHeld())
        throw std::runtime_error(
            fmt::format("Another game is running on {}. Close it first, or let --data-dir name another folder.",
                        Device::DataFolder().string()));
    return lock;
}

// Tests four files, two families by two weights, and stops at the first that is missing.
void RequireFonts()
{
    for (const FontFamily family : {FontFamily::Sans, FontFamily::Serif}) {
        for (const bool bold : {false, true}) {
            if (const std::string file = Font::FileOf(family, bold); !std::filesystem::exists(file))
                throw std::runtime_error(
                    fmt::format("The font {} is missing. Install the package fonts-noto-cjk.", file));
        }
    }
}

// Being noreturn, it lets FindFirstScene end without a return value.
[[noreturn]] void ThrowNoContent()
{
    throw std::runtime_error(fmt::format("The game's content in {} is missing or damaged. Running ./play packs it.",
                                         Device::StreamingAssetsPath().string()));
}

std::shared_ptr<Prefab> FindFirstScene()
{
    if (const auto scene = Resources::Load<Prefab>("Launch"))
        return scene;
    ThrowNoContent();
}

// The name is looked up below Test/, so Sdk loads Test/Sdk.
std::shared_ptr<Prefab> FindTestScene(const std::string& name)
{
    if (!Tools::IsDev())
        throw std::runtime_error("A test scene needs the developer settings, content/settings/developer.json.");
    if (const auto scene = Resources::Load<Prefab>("Test/" + name))
        return scene;
    throw std::runtime_error(fmt::format("There is no test scene named {}.", name));
}

} // namespace

Game::Game(const Options& options)
{
    // The folder comes first, because the probe, the lock and the log below take their paths from
    // it.
    if (options.dataDir)
        Device::SetDataFolder(*options.dataDir);
    if (options.settings)
        Settings::OverlayFile(*options.settings);
    // A given seed of 0 counts as a seed; random_device decides only when the option is absent.
    Random::Seed(options.seed.value_or(std::random_device()()));
    RequireWritableSaves();
    m_DataFolderLock = LockDataFolder();
    // Opened once the lock is held, so a second game that is turned away never touches the first
    // one's log.
    OpenLogFile(Device::DataFolder() / "logs" / "latchkey.log");
    RequireFonts();

    RegisterAllClasses();
    const std::shared_ptr<Prefab> firstScene = FindFirstScene();
    const std::shared_ptr<Prefab> testScene = options.testScene ? FindTestScene(*options.testScene) : nullptr;
    ConnectHooks();
    StartCore();

    const Ref<Application> application = Node::Create("[Application]")->AddComponent<Application>();
    Scene::KeepAcrossScenes(application);
    if (options.language)
        application->StartRoutine(application->StoreLanguage(*options.language));

    if (!firstScene->Instantiate())
        ThrowNoContent();
    if (testScene)
        testScene->Instantiate();
    RunStartUpHooks();
}

// The lock is a member, so it is let go after this body has ended, when the flush is done.
Game::~Game()
{
    // A lock that is just opening has been solved.
    if (GameRoot::Instance)
        Guarded([] { ComponentBase::SettleCompletions(GameRoot::Instance); });
    Guarded([] {
        for (const Ref<PopBase>& pop : PopMgr::OpenedPops())
            pop->OweClosingChats();
    });
    FlushOnQuit();
    Scene::Shutdown();
}

} // namespace lk
