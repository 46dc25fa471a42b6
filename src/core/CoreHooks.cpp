#include "core/CoreHooks.h"

#include "core/platform/NativeBridge.h"
#include "engine/base/Immortal.h"

namespace lk {

CoreHooks& CoreHooks::Get()
{
    static Immortal<CoreHooks> hooks;
    return *hooks;
}

NativeBridge& CoreHooks::Bridge()
{
    static Immortal<NativeBridge> none;
    return Get().bridge ? Get().bridge() : *none;
}

} // namespace lk
