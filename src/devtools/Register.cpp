/*
 * Enters the classes of the developer tools in the registry it is given: the debug windows, the
 * archive popups and the test panels. Where a second type is named, it is the base class.
 */
#include "devtools/Register.h"

#include "devtools/archives/Pop_ArchivList.h"
#include "devtools/archives/Pop_ArchivListItem.h"
#include "devtools/archives/Pop_ArchivName.h"
#include "devtools/panels/CosTest.h"
#include "devtools/panels/SdkTestPanel.h"
#include "devtools/screens/DebugGetBagItem.h"
#include "devtools/screens/DebugObj.h"
#include "devtools/screens/Window_GetBagItem.h"
#include "devtools/screens/Window_Map.h"

namespace lk {

void RegisterDevTools(ClassRegistry& classes)
{
    classes.Add<Window_Map, WindowBase>();
    classes.Add<Window_GetBagItem, WindowBase>();
    classes.Add<DebugGetBagItem>();
    classes.Add<DebugObj>();

    // The shared base is entered ahead of the two popups that name it.
    classes.Add<ArchivePopup>();
    classes.Add<Pop_ArchivName, ArchivePopup>();
    classes.Add<Pop_ArchivList, ArchivePopup>();
    classes.Add<Pop_ArchivListItem>();

    classes.Add<SdkTestPanel>();
    classes.Add<CosTest>();
}

} // namespace lk
