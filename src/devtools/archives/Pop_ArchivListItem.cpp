/*
 * A row keeps the full path it was given and shows only the stem of it. Both buttons hand that
 * path to ArchiveUtil, so SetData must come before either is pressed.
 */
#include "devtools/archives/Pop_ArchivListItem.h"

#include "devtools/archives/ArchiveUtil.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

void Pop_ArchivListItem::Describe(Class<Pop_ArchivListItem>& c)
{
    c.Field("m_ArchivName", &Pop_ArchivListItem::m_ArchivName);
    c.Method("Btn_DelArchiv", &Pop_ArchivListItem::Btn_DelArchiv);
    c.Method("Btn_RecoveryArchiv", &Pop_ArchivListItem::Btn_RecoveryArchiv);
}

void Pop_ArchivListItem::SetData(const std::string& path)
{
    fullPath = path;
    // For "saves/Day3.zip" the row reads "Day3".
    m_ArchivName->SetText(std::filesystem::path(path).stem().string());
}

void Pop_ArchivListItem::Btn_DelArchiv()
{
    ArchiveUtil::DelArchiv(fullPath);
    // The list is not read again, so the row removes itself.
    GetNode().Destroy();
}

void Pop_ArchivListItem::Btn_RecoveryArchiv()
{
    ArchiveUtil::RecoverArchiv(fullPath);
}

} // namespace lk
