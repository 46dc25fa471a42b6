#pragma once

#include "engine/scene/Component.h"

namespace lk {

struct Sprite;

// One row of the privacy prompt, which may explain several of the platform's permissions.
struct PermissionItem {
    static void Describe(Class<PermissionItem>& c);

    std::vector<std::string> permission;
    std::string name;
    std::string des;
    std::shared_ptr<Sprite> icon;
};

// The permissions that the game can explain. It asks for no other.
class PermissionCfg : public Component {
public:
    static void Describe(Class<PermissionCfg>& c);

    // Null when no row explains it.
    const PermissionItem* Find(std::string_view permission) const;

private:
    std::vector<PermissionItem> permissionItems;
};

} // namespace lk
