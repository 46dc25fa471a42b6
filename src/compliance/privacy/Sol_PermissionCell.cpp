#include "compliance/privacy/Sol_PermissionCell.h"

#include "compliance/privacy/PermissionCfg.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

void Sol_PermissionCell::Describe(Class<Sol_PermissionCell>& c)
{
    c.Field("name", &Sol_PermissionCell::name);
    c.Field("des", &Sol_PermissionCell::des);
    c.Field("icon", &Sol_PermissionCell::icon);
}

void Sol_PermissionCell::Show(const PermissionItem& item)
{
    name->SetText(item.name);
    des->SetText(item.des);
    icon->SetSprite(item.icon);
    SetActive(true);
}

} // namespace lk
