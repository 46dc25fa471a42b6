#pragma once

#include <string_view>

namespace lk {

// The plug-in that knows what the player has allowed already. Without one, nothing is.
class PermissionQuery {
public:
    virtual ~PermissionQuery() = default;

    virtual bool IsGranted(std::string_view permission) = 0;
};

} // namespace lk
