/*
 * Opens the item window if the build is a developer's and, checked after that, a chapter is being
 * played.
 */
#include "devtools/screens/DebugObj.h"

#include "core/Tools.h"
#include "devtools/Preconditions.h"
#include "devtools/screens/Window_GetBagItem.h"

namespace lk {

void DebugObj::Btn_OpenGoodsList() const
{
    if (Tools::IsDev() && Zentor::Develope::RequireChapter())
        Window_GetBagItem::OpenWindow();
}

} // namespace lk
