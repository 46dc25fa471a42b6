#pragma once

#include "engine/base/Callback.h"

#include <string>
#include <string_view>
#include <variant>

namespace lk {

// An event goes by the name of its member.
enum class EventCenterName {
    PlayVideoName,
    PlayInterstitialName,
    RewardComplete,
    RewardClose,
    RewardFail,
    InterstitialClose,
    AdClose,
    PlayAd,
    TopOnEcpm,
    UserInfo,
    LoginOut,
    SwitchAccount,
    IDFA,
    LanguageChanged,
    OnUserDataSignError,
    Ecpm,
    ADSourceName,
    AppLovinAdRevenue,
    InterstitialFail,
};

using EventArg = std::variant<std::monostate, std::string, double>;

// Who registered a listener: any object, by identity. A scene object's listeners end with it.
class EventOwner {
public:
    EventOwner(std::nullptr_t) {}

    template <class T>
    EventOwner(const T* owner)
        : m_Address(owner)
    {
        if constexpr (std::is_base_of_v<Object, T>) {
            m_Address = static_cast<const Object*>(owner);
            if (owner)
                m_Lifetime = owner->GetLifetime();
        }
    }

    bool IsPresent() const { return m_Address && (!m_Lifetime || m_Lifetime->IsAlive()); }
    bool operator==(const EventOwner&) const = default;

private:
    const void* m_Address = nullptr;
    std::optional<Lifetime> m_Lifetime;
};

// The process-wide event bus. Listeners run in the order they were added, on the thread that sends, and may add,
// remove and send meanwhile. An error in a listener reaches the sender.
//
//     EventCenter::AddEvent(this, "RefreGold", {this, &Window_Main::ShowGold});
namespace EventCenter {

using Listener = Callback<const EventArg&>;

void AddEvent(EventOwner owner, std::string_view name, Listener action);
void AddEvent(EventOwner owner, EventCenterName name, Listener action);

// Drops every other listener of the name.
void SetEvent(EventOwner owner, std::string_view name, Listener action);
void SetEvent(EventOwner owner, EventCenterName name, Listener action);

void RemoveEvent(EventOwner owner);

void SendEvent(std::string_view name, const EventArg& argument = {});
void SendEvent(EventCenterName name, const EventArg& argument = {});

} // namespace EventCenter

} // namespace lk
