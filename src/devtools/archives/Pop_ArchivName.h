#pragma once

#include "devtools/archives/ArchivePopup.h"

namespace lk {

class TextField;

// Asks for a name, and backs the saves up under it.
class Pop_ArchivName : public ArchivePopup {
public:
    static void Describe(Class<Pop_ArchivName>& c);

    static void Open() { OpenTemplate("Prefab/Pop_ArchivName"); }

private:
    void Btn_QuickName1();
    void Btn_Save();

    Ref<TextField> m_EnterName;
};

} // namespace lk
