/*
 * Bridges a component in a scene to the static functions of Z_SDK::Test. Describe registers each
 * operation under a name, and Start hands over the label in which Test shows its results. The
 * panel itself keeps nothing but that label.
 */
#include "devtools/panels/SdkTestPanel.h"

#include "devtools/panels/Test.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

namespace {

using Z_SDK::Test;

// Makes a method out of a static function: the panel is taken as the first argument and ignored,
// and the rest are passed on. Args must be spelled out for an operation that has parameters, as in
// kCall<Test::ShowWeb, std::string>; without them the lambda takes the panel alone.
template <auto Operation, class... Args>
constexpr auto kCall = [](SdkTestPanel&, Args... args) { Operation(args...); };

} // namespace

void SdkTestPanel::Describe(Class<SdkTestPanel>& c)
{
    c.Field("m_Text", &SdkTestPanel::m_Text);
    c.Method("Btn_ShowBanner", kCall<Test::Btn_ShowBanner>);
    c.Method("Btn_HideBanner", kCall<Test::Btn_HideBanner>);
    c.Method("Btn_ShowInter", kCall<Test::Btn_ShowInter>);
    c.Method("Btn_ShowCubeAd", kCall<Test::Btn_ShowCubeAd>);
    c.Method("Btn_HideCubeAd", kCall<Test::Btn_HideCubeAd>);
    c.Method("Btn_ShowRewardAd", kCall<Test::Btn_ShowRewardAd>);
    c.Method("Btn_VungleRewardAd", kCall<Test::Btn_VungleRewardAd>);
    c.Method("Btn_ShowFeedAd", kCall<Test::Btn_ShowFeedAd>);
    c.Method("Btn_HideFeedAd", kCall<Test::Btn_HideFeedAd>);
    c.Method("Btn_IsNotificationOpen", kCall<Test::Btn_IsNotificationOpen>);
    c.Method("Btn_OpenNotificationSetting", kCall<Test::Btn_OpenNotificationSetting>);
    c.Method("Btn_InitBDTrack", kCall<Test::Btn_InitBDTrack>);
    c.Method("Btn_loginEvent", kCall<Test::Btn_loginEvent>);
    c.Method("Btn_updateLevelEvent", kCall<Test::Btn_updateLevelEvent>);
    c.Method("Btn_questEvent", kCall<Test::Btn_questEvent>);
    c.Method("Btn_checkoutEvent", kCall<Test::Btn_checkoutEvent>);
    c.Method("Btn_purchaseEvent", kCall<Test::Btn_purchaseEvent>);
    c.Method("Btn_EventV3", kCall<Test::Btn_EventV3>);
    // The int comes from the caller and picks the report to send.
    c.Method("Btn_GDTActionTrack", kCall<Test::Btn_GDTActionTrack, int>);
    c.Method("ShowWeb", kCall<Test::ShowWeb, std::string>);
}

void SdkTestPanel::Start()
{
    // Until this has run, Test has no label to write to and its services are not set up.
    Test::Start(m_Text);
}

} // namespace lk
