/*
 * Opens archive popups through the compliance flow if the permission check passes, and closes them
 * by removing their node there.
 */
#include "devtools/archives/ArchivePopup.h"

#include "compliance/Authentication_Flow.h"
#include "devtools/archives/ArchiveUtil.h"

namespace lk {

void ArchivePopup::OpenTemplate(std::string_view path)
{
    if (ArchiveUtil::CheckPermissions())
        Authentication_Flow::Open(path);
}

void ArchivePopup::Btn_Close()
{
    Authentication_Flow::RmoveChild(&GetNode());
}

} // namespace lk
