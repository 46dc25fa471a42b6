#include "compliance/overlay/AuthenticationToast.h"

#include "compliance/Authentication_Flow.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

namespace {

constexpr float kPadding = 50;

} // namespace

void AuthenticationToast::Describe(Class<AuthenticationToast>& c)
{
    c.Field("m_FloatingTrans", &AuthenticationToast::m_FloatingTrans);
    c.Field("m_FloatingText", &AuthenticationToast::m_FloatingText);
    c.Method("AnimEnd", &AuthenticationToast::AnimEnd);
}

void AuthenticationToast::Show(std::string text)
{
    Authentication_Flow::Open<AuthenticationToast>("Prefab/FloatingToast")->m_msg = std::move(text);
}

void AuthenticationToast::Start()
{
    m_FloatingText->SetText(m_msg);
    m_FloatingTrans->SetSize(Vec2(m_FloatingText->PreferredWidth(), m_FloatingText->PreferredHeight()) + kPadding);
}

void AuthenticationToast::AnimEnd()
{
    Authentication_Flow::RmoveChild(this);
}

} // namespace lk
