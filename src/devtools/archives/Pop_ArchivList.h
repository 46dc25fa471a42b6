#pragma once

#include "devtools/archives/ArchivePopup.h"

namespace lk {

// Lists the archives, each with buttons to restore and to delete it.
class Pop_ArchivList : public ArchivePopup {
public:
    static void Describe(Class<Pop_ArchivList>& c);

    static void Open() { OpenTemplate("Prefab/Pop_ArchivList"); }

private:
    void Start() override;

    Ref<Node> m_CellObj;
    Ref<Node> m_Content;
};

} // namespace lk
