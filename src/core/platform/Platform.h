#pragma once

namespace lk {

enum class PlatformEnum { QMB, IOS_cn, IOS_GP, Pike_cn, Other };

// What kind of build this is, and which vendor services it carries.
namespace Platform {

// These follow Device::Platform(), which is Android unless a test says otherwise.
bool IsAndroid();
bool IsiOS();
bool IsWebGL();
bool IsRuntimeAndroid();

bool IsGooglePlay();
bool IsDebug();

constexpr bool IsEditor()
{
    return false;
}
constexpr bool IsQMBQuick()
{
    return false;
}
constexpr bool IsBugly()
{
    return true;
}
constexpr bool IsTalkingData()
{
    return true;
}
constexpr bool IsUmeng()
{
    return false;
}
constexpr bool IsBeacon()
{
    return false;
}
constexpr bool IsPike()
{
    return false;
}

inline bool IsPike_overseas = false;
inline bool IsQmb = false;

PlatformEnum GetPlatformEnum();
void SetPlatformEnum(PlatformEnum platform);

} // namespace Platform

// Marks a function that native code calls back directly. It has no behaviour.
template <class Signature>
struct MonoPInvokeCallbackAttribute {};

} // namespace lk
