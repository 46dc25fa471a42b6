#include "services/Register.h"

#include "services/ads/AdManager.h"
#include "services/ads/NativeCallBack.h"

namespace lk {

void RegisterServices(ClassRegistry& classes)
{
    classes.Add<AdManager>();
    classes.Add<NativeCallBack>();
}

} // namespace lk
