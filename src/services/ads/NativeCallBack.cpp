/*
 * Lets the native side report by method name without knowing AdManager: closes and rewards become
 * bus events, for which AdManager adds handlers in its Init. Their text is ignored. The init and
 * log messages end in the log.
 */
#include "services/ads/NativeCallBack.h"

#include "core/Log.h"
#include "core/dispatch/EventCenter.h"
#include "engine/scene/Scene.h"
#include "engine/system/Preferences.h"

namespace lk {

// The strings are the names that native messages are addressed to, so they must stay even if a
// method is renamed.
void NativeCallBack::Describe(Class<NativeCallBack>& c)
{
    c.Method("InterstitialClose", &NativeCallBack::InterstitialClose);
    c.Method("RewardClose", &NativeCallBack::RewardClose);
    c.Method("RewardCallBack", &NativeCallBack::RewardCallBack);
    c.Method("InitCallBack", &NativeCallBack::InitCallBack);
    c.Method("AdLog", &NativeCallBack::AdLog);
    c.Method("UidCallBack", &NativeCallBack::UidCallBack);
}

void NativeCallBack::Create()
{
    // The node's name and its parent form the address that the messages are sent to.
    if (const Ref<Node> sdk = Scene::Find("Z_SDK"))
        Instance = Node::Create("NativeCallBack", sdk)->AddComponent<NativeCallBack>();
}

void NativeCallBack::InterstitialClose(const std::string&)
{
    EventCenter::SendEvent(EventCenterName::InterstitialClose);
}

void NativeCallBack::RewardClose(const std::string&)
{
    EventCenter::SendEvent(EventCenterName::RewardClose);
}

void NativeCallBack::RewardCallBack(const std::string&)
{
    EventCenter::SendEvent(EventCenterName::RewardComplete);
}

void NativeCallBack::InitCallBack(const std::string& text)
{
    Log::i("===InitCallBack:" + text);
}

void NativeCallBack::AdLog(const std::string& text)
{
    Log::i("[NativeLog]" + text);
}

void NativeCallBack::UidCallBack(const std::string& uid)
{
    Log::i("[UidCallBack]" + uid);
    // Stored before the event goes out, so a handler can already read it from the preferences.
    Preferences::SetString("ThirdUID", uid);
    EventCenter::SendEvent(EventCenterName::UserInfo, uid);
}

} // namespace lk
