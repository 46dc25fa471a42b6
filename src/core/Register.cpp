#include "core/Register.h"

#include "core/dispatch/CoroutineManager.h"
#include "core/dispatch/DelayCallAction.h"
#include "core/dispatch/Loom.h"
#include "core/dispatch/TimeMgr.h"
#include "core/net/WWWRequest.h"

namespace lk {

void RegisterCore(ClassRegistry& classes)
{
    classes.Add<CoroutineManager>();
    classes.Add<DelayCallAction>();
    classes.Add<Loom>();
    classes.Add<TimeMgr>();
    classes.Add<WWWRequest>();
}

} // namespace lk
