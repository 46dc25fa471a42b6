/*
 * Adds ResLoading and UpdateConfigTip to the registry it is given.
 */
#include "data/Register.h"

#include "data/assets/ResLoading.h"
#include "data/config/UpdateConfigTip.h"

namespace lk {

void RegisterData(ClassRegistry& classes)
{
    classes.Add<ResLoading>();
    classes.Add<UpdateConfigTip>();
}

} // namespace lk
