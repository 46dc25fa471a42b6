/*
 * Holds one mutable description of the device, filled from the process's surroundings on first use
 * and changed by the setters. Getters and setters all go through State(), which takes no lock once
 * the state is built. Vibrate and OpenURL reach the platform through hooks kept in that same
 * state.
 */
#include "engine/system/Device.h"

#include "engine/base/Immortal.h"

#include <cstdlib>

namespace lk::Device {

namespace {

namespace fs = std::filesystem;

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path DefaultDataFolder()
{
    // A relative XDG_DATA_HOME is passed over in favour of HOME. With HOME unset too,
    // ".local/share/latchkey" is placed under the working directory.
    const fs::path dataHome = Environment("XDG_DATA_HOME");
    return fs::absolute((dataHome.is_absolute() ? dataHome : fs::path(Environment("HOME")) / ".local/share")
                        / "latchkey");
}

SystemLanguage LanguageOfLocale(std::string_view locale)
{
    // The order matters, since each Chinese test is wider than the one before: "zh_CN.UTF-8" stops
    // here, "zh_TW.UTF-8" at the next test and a bare "zh" at the third.
    if (locale.starts_with("zh_CN") || locale.starts_with("zh_SG"))
        return SystemLanguage::ChineseSimplified;
    if (locale.starts_with("zh_"))
        return SystemLanguage::ChineseTraditional;
    if (locale.starts_with("zh"))
        return SystemLanguage::Chinese;
    if (locale.starts_with("ja"))
        return SystemLanguage::Japanese;
    if (locale.starts_with("en") || locale.starts_with("C") || locale == "POSIX")
        return SystemLanguage::English;
    return SystemLanguage::Other;
}

SystemLanguage DefaultLanguage()
{
    // The first variable that is not empty decides, even when its language comes out as Other.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locale = Environment(variable); !locale.empty())
            return LanguageOfLocale(locale);
    }
    return SystemLanguage::English;
}

struct DeviceState {
    RuntimePlatform platform = RuntimePlatform::Android;
    fs::path dataFolder = DefaultDataFolder();
    // The link names the running program, so the content is found from any working directory.
    // read_symlink throws if the link cannot be read.
    fs::path streamingAssets = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    SystemLanguage language = DefaultLanguage();
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    PlatformHooks hooks;
};

DeviceState& State()
{
    static Immortal<DeviceState> state;
    return *state;
}

} // namespace

RuntimePlatform Platform()
{
    return State().platform;
}

void SetPlatform(RuntimePlatform platform)
{
    State().platform = platform;
}

const fs::path& DataFolder()
{
    return State().dataFolder;
}

void SetDataFolder(const fs::path& folder)
{
    // Made absolute at once, so that a later change of the working directory does not move it.
    State().dataFolder = fs::absolute(folder);
}

fs::path PersistentDataPath()
{
    return DataFolder() / "files";
}

const fs::path& StreamingAssetsPath()
{
    return State().streamingAssets;
}

void SetStreamingAssetsPath(const fs::path& folder)
{
    State().streamingAssets = folder;
}

SystemLanguage Language()
{
    return State().language;
}

void SetLanguage(SystemLanguage language)
{
    State().language = language;
}

NetworkReachability Reachability()
{
    return State().reachability;
}

void SetReachability(NetworkReachability reachability)
{
    State().reachability = reachability;
}

void Vibrate()
{
    if (Hooks().vibrate)
        Hooks().vibrate();
}

void OpenURL(std::string_view url)
{
    if (Hooks().openUrl)
        Hooks().openUrl(url);
}

PlatformHooks& Hooks()
{
    return State().hooks;
}

} // namespace lk::Device
