#include "compliance/overlay/LinkButtons.h"

#include "core/Log.h"
#include "engine/ui/controls/Button.h"
#include "services/android/AndroidJavaClassMgr.h"

namespace lk {

void LinkButtons::Describe(Class<LinkButtons>& c)
{
    c.Field("m_Button1", &LinkButtons::m_Button1);
    c.Field("m_Button2", &LinkButtons::m_Button2);
}

void LinkButtons::ShowWeb(std::string_view logLine, std::string_view url)
{
    Log::i(logLine);
    AndroidJavaClassMgr::Instance()->ShowPrivacyWeb(url);
}

void LinkButtons::OnEnable()
{
    m_Button1->onClick.Add({this, &LinkButtons::OnClickButton1});
    m_Button2->onClick.Add({this, &LinkButtons::OnClickButton2});
}

void LinkButtons::OnDisable()
{
    m_Button1->onClick.RemoveOwnedBy(this);
    m_Button2->onClick.RemoveOwnedBy(this);
}

} // namespace lk
