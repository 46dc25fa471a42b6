/*
 * Builds the popup's rows in Start: each archive path gets a clone of m_CellObj under m_Content,
 * which is switched on and handed its path. The list is not read again afterwards.
 */
#include "devtools/archives/Pop_ArchivList.h"

#include "devtools/archives/ArchiveUtil.h"
#include "devtools/archives/Pop_ArchivListItem.h"

namespace lk {

void Pop_ArchivList::Describe(Class<Pop_ArchivList>& c)
{
    c.Field("m_CellObj", &Pop_ArchivList::m_CellObj);
    c.Field("m_Content", &Pop_ArchivList::m_Content);
}

void Pop_ArchivList::Start()
{
    for (const std::string& path : ArchiveUtil::GetArchivList()) {
        if (path.empty())
            continue;
        const Ref<Node> row = m_CellObj->Clone(m_Content);
        row->SetActive(true);
        row->GetComponent<Pop_ArchivListItem>()->SetData(path);
    }
}

} // namespace lk
