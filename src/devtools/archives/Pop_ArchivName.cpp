/*
 * Backs the saves up under whatever the text field holds, then closes. Btn_QuickName1 only fills
 * the field with the total play time, so the name can still be edited before Btn_Save reads it.
 */
#include "devtools/archives/Pop_ArchivName.h"

#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "devtools/archives/ArchiveUtil.h"
#include "engine/ui/controls/TextField.h"

namespace lk {

void Pop_ArchivName::Describe(Class<Pop_ArchivName>& c)
{
    c.Field("m_EnterName", &Pop_ArchivName::m_EnterName);
    c.Method("Btn_QuickName1", &Pop_ArchivName::Btn_QuickName1);
    c.Method("Btn_Save", &Pop_ArchivName::Btn_Save);
}

void Pop_ArchivName::Btn_QuickName1()
{
    m_EnterName->SetText("总游戏时长_" + EngineExtensions::ToDayHourMin(Tools::GameTotalTime()));
}

void Pop_ArchivName::Btn_Save()
{
    ArchiveUtil::BakArchiv(m_EnterName->GetText());
    Btn_Close();
}

} // namespace lk
