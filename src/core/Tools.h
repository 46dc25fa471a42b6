#pragma once

#include "core/crypto/CipherMode.h"
#include "core/platform/ChannelID.h"
#include "core/time/DateTime.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <filesystem>
#include <vector>

// What game code asks about the build, the clock and the phone, and small helpers. Main thread unless stated.
namespace lk::Tools {

// The build and its distribution channel

bool IsDev(); // fixed at the first call; any thread
ChannelID Channel();
std::string ChannelName();
inline ChannelID GetChannelID()
{
    return Channel();
}
inline std::string GetChannelStr()
{
    return ChannelName();
}
void SetChannelID(ChannelID channel);
// The channel that the package name points to.
ChannelID GetChannel();
bool IsHardCore();
bool IsMiniGame();
bool IsGooglePlayOrIOS();
bool IsShowLuckyBtn();

// Server time, in Unix seconds. It counts from the device clock at start-up until the time sources agree.

std::int64_t GetNowTimeStamp();
inline std::int64_t GetServerTime()
{
    return GetNowTimeStamp();
}
bool IsGetServerTime();
// 1970-01-01 for a time that no date can hold.
DateTime GetDateTime(std::int64_t seconds, bool toLocal = false);
std::int64_t GetTimeStamp(const DateTime& dateTime);
std::int64_t GetAfterTime(int hours);
// Whole days since 1970-01-01.
int GetTotalDay(bool isLocal);
int GetDayFormTimeStamp(std::int64_t seconds);
// Days since the first call on this device.
int InstallDay();
// One second past the coming local midnight, and the seconds until then.
std::int64_t GetNow24TimeStamp(bool withOffset);
int GetNow24OverTimeStamp();
std::int64_t GetNextWeekMondayTime();
// In the remembered zone.
std::string GetStringTime(int offsetSeconds = 0);
std::string GetStringTime(std::string_view format);

// The phone

inline std::string IOSADFA; // the advertising id, once the native side has sent it

std::string GetAppVersion();
std::string GetAppVersionCode();
std::string GetPermisions();
void RequestPermissions(std::string_view permissions);
bool IsNotificationOpen();
void OpenNotificationSetting();
// Only the latest dialog is answered.
void ShowNativeAlert(std::string_view title, std::string_view message, std::string_view buttonOne,
                     std::string_view buttonTwo = {}, Action actionOne = {}, Action actionTwo = {});
void CopyToClipboard(std::string_view text);
std::string GetIdfa();
// The account identifier.
std::string GetTkID();
std::string GetDeviceID();
int GetDiskFreeSpace();
bool isAppInstalled(std::string_view package);
void InitSelfCrash();
void TestCrash();
void ExitGame();
void ReStart();
int GameTotalTime();
bool IsChinese();
// The folder name of the platform's assets and settings.
std::optional<std::string> GetPlatformName();
void OppoLeisureSubject();
inline void OpenRater() {}

// Helpers

std::string md5(std::string_view text);
std::string md5file(const std::filesystem::path& path);
std::string Base64Encode(std::string_view text);
std::string Base64Decode(std::string_view text);
std::optional<std::string> AesEncrypt(std::string_view text, std::string_view key, CipherMode mode);
std::optional<std::string> AesDecrypt(std::string_view text, std::string_view key, CipherMode mode);
std::string RandomString(int size, bool lowerCase);
int Str2Int(std::string_view text);
// "1.01:01:01"
std::string FormatTime(std::int64_t seconds);
// "1:02:05" or "02:05"
std::string FormatTime1(std::int64_t seconds, bool hms);

// "#rgb", "#rrggbb", with or without alpha, or a colour's name; transparent black when unreadable.
Color GetColorHex(std::string_view text);
std::optional<Color> ParseHtmlColor(std::string_view text);
constexpr Color GetColorFloat(float r, float g, float b, float a)
{
    return {r, g, b, a};
}
constexpr Color GetColor255(int r, int g, int b, int a)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// The same elements in a uniformly random order.
template <class T>
[[nodiscard]] std::vector<T> RandomSortList(const std::vector<T>& list)
{
    std::vector<T> shuffled;
    for (const T& element : list)
        shuffled.insert(shuffled.begin() + Random::Range(0, static_cast<int>(shuffled.size()) + 1), element);
    return shuffled;
}

template <class T>
[[nodiscard]] std::vector<T> RandomSort(const std::vector<T>& array)
{
    return RandomSortList(array);
}

} // namespace lk::Tools
