/*
 * Supplies one device id, taken from the analytics SDK when it has one and otherwise from an MD5
 * hash of the Android id.
 */
#include "services/analytics/TalkingDataGA.h"

#include "core/Tools.h"
#include "services/Plugins.h"
#include "services/analytics/AnalyticsSdk.h"
#include "services/android/AndroidJavaClassMgr.h"

namespace lk::TalkingDataGA {

std::string GetDeviceId()
{
    // The first answer stays, even if the SDK could give another later.
    static const std::string deviceId = [] {
        const auto& sdk = Plugins::Slot<AnalyticsSdk>();
        const std::string known = sdk ? sdk->GetDeviceId() : "";
        return known.empty() ? Tools::md5(AndroidJavaClassMgr::Instance()->GetAndroidID()) : known;
    }();
    return deviceId;
}

} // namespace lk::TalkingDataGA
