#include "compliance/privacy/PermissionCfg.h"

#include "engine/render/Sprite.h"

namespace lk {

void PermissionItem::Describe(Class<PermissionItem>& c)
{
    c.Field("permission", &PermissionItem::permission);
    c.Field("name", &PermissionItem::name);
    c.Field("des", &PermissionItem::des);
    c.Field("icon", &PermissionItem::icon);
}

void PermissionCfg::Describe(Class<PermissionCfg>& c)
{
    c.Field("permissionItems", &PermissionCfg::permissionItems);
}

const PermissionItem* PermissionCfg::Find(std::string_view permission) const
{
    const auto found = std::ranges::find_if(permissionItems, [permission](const PermissionItem& item) {
        return std::ranges::count(item.permission, permission) > 0;
    });
    return found == permissionItems.end() ? nullptr : &*found;
}

} // namespace lk
