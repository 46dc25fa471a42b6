#pragma once

// The two ad-attribution services. The build carries neither: Init only checks that no id was configured by mistake,
// and the reports go nowhere.

#include "services/analytics/AnalyzeAsset.h"

#include <cstdint>
#include <map>

namespace lk::GDTActionTrackAdapter {

using Words = std::string_view;

inline void Init()
{
    AnalyzeAsset::CheckGDTAction(AnalyzeAsset::GetConfig());
}

inline void initGDTAction(Words /*appId*/, Words /*secretKey*/, Words /*channel*/, bool /*debug*/) {}
inline void registerEventByMethod(Words /*method*/) {}
inline void loginEventByMethod(Words /*method*/) {}
inline void reportBindSocialAccountEventByMethod(Words /*type*/) {}
inline void reportFinishQuestActionWithQuestID(Words /*questId*/, Words /*type*/, Words /*name*/, int /*number*/,
                                               Words /*description*/)
{
}
inline void reportCreateRoleActionWithRole(Words /*role*/) {}
inline void reportUpgradeLevelActionWithLevel(int /*level*/) {}
inline void reportViewContentActionWithContentType(Words /*type*/, Words /*name*/, Words /*contentId*/) {}
inline void reportAddingToCartActionWithContentType(Words /*type*/, Words /*name*/, Words /*contentId*/, int /*number*/)
{
}
inline void reportCheckoutActionWithContentType(Words /*type*/, Words /*name*/, Words /*contentId*/, int /*number*/,
                                                bool /*isVirtualCurrency*/, Words /*virtualCurrency*/,
                                                Words /*realCurrency*/)
{
}
inline void reportPurchaseActionWithContentType(Words /*type*/, Words /*name*/, Words /*contentId*/, int /*number*/,
                                                Words /*channel*/, Words /*realCurrency*/, std::int64_t /*amount*/)
{
}
inline void reportAddPaymentChannelActionWithChannel(Words /*channel*/) {}
inline void reportRateActionWithRate(float /*rate*/) {}
inline void reportShareActionWithChannel(Words /*channel*/) {}

} // namespace lk::GDTActionTrackAdapter

namespace lk::GDTActionTrackAdapterIOS {

using Words = std::string_view;

inline void p_gdt_initGDTAction(Words /*appId*/, Words /*secretKey*/, bool /*debug*/) {}
inline constexpr auto p_gdt_registerEventByMethod = GDTActionTrackAdapter::registerEventByMethod;
inline constexpr auto p_gdt_loginEventByMethod = GDTActionTrackAdapter::loginEventByMethod;
inline constexpr auto p_gdt_reportBindSocialAccountEventByMethod =
    GDTActionTrackAdapter::reportBindSocialAccountEventByMethod;
inline constexpr auto p_gdt_reportFinishQuestActionWithQuestID =
    GDTActionTrackAdapter::reportFinishQuestActionWithQuestID;
inline constexpr auto p_gdt_reportCreateRoleActionWithRole = GDTActionTrackAdapter::reportCreateRoleActionWithRole;
inline constexpr auto p_gdt_reportUpgradeLevelActionWithLevel =
    GDTActionTrackAdapter::reportUpgradeLevelActionWithLevel;
inline constexpr auto p_gdt_reportViewContentActionWithContentType =
    GDTActionTrackAdapter::reportViewContentActionWithContentType;
inline constexpr auto p_gdt_reportAddingToCartActionWithContentType =
    GDTActionTrackAdapter::reportAddingToCartActionWithContentType;
inline constexpr auto p_gdt_reportCheckoutActionWithContentType =
    GDTActionTrackAdapter::reportCheckoutActionWithContentType;
inline constexpr auto p_gdt_reportPurchaseActionWithContentType =
    GDTActionTrackAdapter::reportPurchaseActionWithContentType;
inline constexpr auto p_gdt_reportAddPaymentChannelActionWithChannel =
    GDTActionTrackAdapter::reportAddPaymentChannelActionWithChannel;
inline constexpr auto p_gdt_reportRateActionWithRate = GDTActionTrackAdapter::reportRateActionWithRate;
inline constexpr auto p_gdt_reportShareActionWithChannel = GDTActionTrackAdapter::reportShareActionWithChannel;

} // namespace lk::GDTActionTrackAdapterIOS

namespace lk::BDTrackAdapter {

using Words = std::string_view;

inline void Init()
{
    AnalyzeAsset::CheckBDAction(AnalyzeAsset::GetConfig());
}

inline void InitBDTrack(Words /*appId*/, Words /*appName*/, bool /*debug*/) {}
inline void registerEvent(Words /*method*/) {}
inline void loginEventByMethod(Words /*method*/) {}
inline void updateLevelEventWithLevel(int /*level*/) {}
inline void questEventWithQuestID(Words /*questId*/, Words /*type*/, Words /*name*/, int /*number*/,
                                  Words /*description*/)
{
}
inline void checkoutEvent(Words /*type*/, Words /*name*/, Words /*contentId*/, int /*number*/, int /*amount*/) {}
inline void purchaseEvent(Words /*type*/, Words /*name*/, Words /*contentId*/, int /*number*/, Words /*channel*/,
                          int /*amount*/)
{
}
inline void EventV3(Words /*eventId*/, const std::map<std::string, std::string>& /*params*/) {}

} // namespace lk::BDTrackAdapter
