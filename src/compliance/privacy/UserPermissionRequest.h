#pragma once

#include "compliance/overlay/LinkButtons.h"
#include "core/platform/BuildSetting.h"

namespace lk {

// Leads to the terms and to the privacy policy.
class UserPermissionRequest : public LinkButtons {

    void OnClickButton1() override { ShowWeb("点击 用户协议 按钮", BuildSetting::TermsUrl()); }
    void OnClickButton2() override { ShowWeb("点击 隐私政策 按钮", BuildSetting::PrivacyUrl()); }
};

} // namespace lk
