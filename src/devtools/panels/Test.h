#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace lk {

class Text;

namespace Z_SDK {

// Tries the ads, the web view, the notifications and the attribution reports, one button at a time.
class Test {
public:
    // Results show in the label, and it is listened for as long as that lives.
    static void Start(Ref<Text> label);

    static void Btn_ShowBanner();
    static void Btn_HideBanner();
    static void Btn_ShowInter();
    static void Btn_ShowCubeAd();
    static void Btn_HideCubeAd();
    static void Btn_ShowRewardAd();
    static void Btn_VungleRewardAd();
    static void Btn_ShowFeedAd();
    static void Btn_HideFeedAd();

    static void ShowWeb(const std::string& url);
    static void Btn_IsNotificationOpen();
    static void Btn_OpenNotificationSetting();

    static void Btn_InitBDTrack() {}
    static void Btn_loginEvent();
    static void Btn_updateLevelEvent();
    static void Btn_questEvent();
    static void Btn_checkoutEvent();
    static void Btn_purchaseEvent();
    static void Btn_EventV3();
    // One report for each index from 0 to 13.
    static void Btn_GDTActionTrack(int index);

private:
    static void Show(const std::string& result);

    static inline Ref<Text> m_Text;
    static inline int level = 0;
};

} // namespace Z_SDK

} // namespace lk
