#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace lk {

enum class RuntimePlatform { Android, IPhonePlayer, WindowsPlayer, OSXPlayer, WebGLPlayer, LinuxPlayer };
enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Other };
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// The phone that the game believes it runs on. The setters are for start-up and tests: call them on the main thread,
// and those of the folders before any other thread runs.
namespace Device {

RuntimePlatform Platform(); // Android unless set
void SetPlatform(RuntimePlatform platform);

// Holds all that is kept for the player: the persistent-data folder and, beside it, preferences and logs.
const std::filesystem::path& DataFolder(); // $XDG_DATA_HOME/latchkey unless set
void SetDataFolder(const std::filesystem::path& folder);
std::filesystem::path PersistentDataPath();

// The packed content that ships with the game.
const std::filesystem::path& StreamingAssetsPath(); // "content" beside the program unless set
void SetStreamingAssetsPath(const std::filesystem::path& folder);

SystemLanguage Language(); // that of the locale variables unless set
void SetLanguage(SystemLanguage language);

NetworkReachability Reachability(); // a local network unless set
void SetReachability(NetworkReachability reachability);

// Both do nothing until the platform layer has filled their hook.
void Vibrate();
void OpenURL(std::string_view url);

struct PlatformHooks {
    std::function<void()> vibrate;
    std::function<void(std::string_view url)> openUrl;
};
PlatformHooks& Hooks();

} // namespace Device

} // namespace lk
