/*
 * Looks a stored text id up in the current language and writes it to a label, on each enable and
 * each call of RestText.
 */
#include "ui/SetTextId.h"

#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"

namespace lk {

void SetTextId::Describe(Class<SetTextId>& c)
{
    c.Field("textId", &SetTextId::textId, IdKind::Text);
    c.Field("m_text", &SetTextId::m_text);
    c.Method("RestText", &SetTextId::RestText);
}

void SetTextId::RestText()
{
    // A label set through scene data wins over one on this node.
    if (!m_text)
        m_text = GetComponent<Text>();
    if (m_text && !textId.empty())
        m_text->SetText(LanguageMgr::GetText(textId));
}

} // namespace lk
