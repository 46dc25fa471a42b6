/*
 * Registers the row's icon, text and two click methods by name; the strings and the callback are
 * left out, since code sets them.
 */
#include "devtools/screens/DebugGetBagItem.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

void DebugGetBagItem::Describe(Class<DebugGetBagItem>& c)
{
    c.Field("m_Icon", &DebugGetBagItem::m_Icon);
    c.Field("m_Text", &DebugGetBagItem::m_Text);
    c.Method("Btn_OnClickByName", &DebugGetBagItem::Btn_OnClickByName);
    c.Method("Btn_OnclickByID", &DebugGetBagItem::Btn_OnclickByID);
}

} // namespace lk
