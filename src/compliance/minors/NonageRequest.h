#pragma once

#include "compliance/overlay/LinkButtons.h"

namespace lk {

// Leads to the official notice on minors' play time, from either button.
class NonageRequest : public LinkButtons {
public:
    static void Describe(Class<NonageRequest>& c) { c.Field("m_Url1", &NonageRequest::m_Url1); }

private:
    void OnClickButton1() override { ShowWeb("点击 未成年通知 按钮", m_Url1); }
    void OnClickButton2() override { OnClickButton1(); }

    std::string m_Url1;
};

} // namespace lk
