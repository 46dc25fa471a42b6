/*
 * Holds one row's data and, on a click, passes its name or its id to OnClickAction.
 */
#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;
class Text;

// One row of Window_GetBagItem.
class DebugGetBagItem : public Component {
public:
    static void Describe(Class<DebugGetBagItem>& c);

    void Btn_OnClickByName() const { OnClickAction(m_ItemName); }
    void Btn_OnclickByID() const { OnClickAction(m_ItemID); }

    std::string m_ItemName;
    std::string m_ItemID;
    Ref<Image> m_Icon;
    Ref<Text> m_Text;
    // Bound by Window_GetBagItem::AddRow each time it fills the row.
    Callback<const std::string&> OnClickAction;
};

} // namespace lk
