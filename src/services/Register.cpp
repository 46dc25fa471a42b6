/*
 * Adds the service classes to the registry that the caller passes in, one line for each.
 */
#include "services/Register.h"

#include "services/ads/AdManager.h"
#include "services/ads/NativeCallBack.h"
#include "services/promotion/Pop_SelfAD.h"

namespace lk {

void RegisterServices(ClassRegistry& classes)
{
    classes.Add<AdManager>();
    classes.Add<NativeCallBack>();
    classes.Add<Pop_SelfAD>();
}

} // namespace lk
