/*
 * Adds the desktop's two component classes to the given registry.
 */
#include "desktop/Register.h"

#include "desktop/ads/AdCard.h"
#include "desktop/device/SystemDialog.h"

namespace lk {

void RegisterDesktop(ClassRegistry& classes)
{
    classes.Add<AdCard>();
    classes.Add<SystemDialog>();
}

} // namespace lk
