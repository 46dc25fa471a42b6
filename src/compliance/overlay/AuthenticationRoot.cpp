#include "compliance/overlay/AuthenticationRoot.h"

#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void AuthenticationRoot::Describe(Class<AuthenticationRoot>& c)
{
    c.Field("maskBg", &AuthenticationRoot::maskBg);
    c.Field("m_Content", &AuthenticationRoot::m_Content);
}

void AuthenticationRoot::Awake()
{
    constexpr Vec2 kUpright = Screen::kDesignSize;
    const bool isWide = Screen::Size().x > Screen::Size().y;
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    scaler->SetReferenceResolution(isWide ? Vec2(kUpright.y, kUpright.x) : kUpright);
    scaler->SetMatch(isWide ? 1 : 0);
}

void AuthenticationRoot::Dim(float alpha) const
{
    maskBg->SetColor({0, 0, 0, alpha});
}

} // namespace lk
