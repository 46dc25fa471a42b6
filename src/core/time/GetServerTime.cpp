#include "core/time/GetServerTime.h"

#include "core/Log.h"
#include "core/Tools.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/dispatch/Loom.h"
#include "core/time/HttpTimeClient.h"
#include "core/time/NTPTimeClient.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"

namespace lk::GetServerTime {

namespace {

namespace chrono = std::chrono;

constexpr std::string_view kUtcOffsetKey = "utcOffset";

struct {
    bool isInit = false;
    bool agreed = false;
    std::int64_t stored = 0;
    Clock::Elapsed storedAt{};
    int utcOffset = 0;
} state;

void Store(std::int64_t seconds)
{
    state.stored = seconds;
    state.storedAt = Clock::RealTime();
}

void SettleZone()
{
    if (StoredUtcOffset() < 1) {
        const chrono::seconds wholeHours = duration_cast<chrono::hours>(Clock::ZoneOffset(Clock::Wall()));
        Preferences::SetInt(kUtcOffsetKey, static_cast<int>(wholeHours.count()));
    }
    state.utcOffset = StoredUtcOffset();
}

std::string Described(std::int64_t seconds)
{
    return fmt::format("{}   [{}]", seconds, Tools::GetDateTime(seconds, true).ToString());
}

} // namespace

void DataStandardTime()
{
    if (std::exchange(state.isInit, true))
        return;
    Loom::Initialize();
    state.agreed = false;
    Store(LocalTime());
    SettleZone();
    Log::i(fmt::format("==本地时间:== {} 时区:{} ({}小时)", Described(state.stored), state.utcOffset,
                       state.utcOffset / 3600));
    DelayCallAction::Instance()->StartRoutine(IEGetHttpTime());
}

std::int64_t NTPServerTime()
{
    return state.stored;
}

std::int64_t Now()
{
    if (state.stored == 0)
        return LocalTime();
    return state.stored + duration_cast<chrono::seconds>(Clock::RealTime() - state.storedAt).count();
}

bool IsGetServerTime()
{
    return state.agreed;
}

int UTC_Offset()
{
    return state.utcOffset;
}

int StoredUtcOffset()
{
    return Preferences::GetInt(kUtcOffsetKey);
}

std::int64_t LocalTime()
{
    return chrono::round<chrono::seconds>(Clock::Wall().time_since_epoch()).count();
}

bool HaveNetWork()
{
    return Device::Reachability() != NetworkReachability::NotReachable;
}

Routine IEGetHttpTime()
{
    co_await Until{HaveNetWork};
    GetHttpTime();
    GetNtpTime();
}

void GetHttpTime()
{
    HttpTimeClient::GetHttpTimeAsync();
}

void GetNtpTime()
{
    NTPTimeClient::GetTimeAsync();
}

void SetGetTime(std::int64_t seconds)
{
    Log::i("==服务器时间:== " + Described(seconds));
    Store(seconds);
    SetServerTimeOk();
    Tools::InstallDay();
}

void SetServerTimeOk()
{
    state.agreed = true;
}

} // namespace lk::GetServerTime
