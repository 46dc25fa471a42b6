#include "compliance/overlay/Pop_AgeTip.h"

#include "compliance/Authentication_Flow.h"
#include "core/extensions/TextExtensions.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

void Pop_AgeTip::Describe(Class<Pop_AgeTip>& c)
{
    c.Field("m_Text", &Pop_AgeTip::m_Text);
    c.Field("m_TextId", &Pop_AgeTip::m_TextId, IdKind::Text);
    c.Method("Btn_Know", &Pop_AgeTip::Btn_Know);
}

void Pop_AgeTip::Open(const std::string& text)
{
    instance = Authentication_Flow::Open<Pop_AgeTip>("Prefab/Pop_AgeTip");
    instance->m_Text->SetText(text.empty() ? Extension::ToLanguage(instance->m_TextId) : text);
}

void Pop_AgeTip::Btn_Know()
{
    instance = nullptr;
    Authentication_Flow::RmoveChild(this);
}

} // namespace lk
