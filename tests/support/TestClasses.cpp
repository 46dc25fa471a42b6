/*
 * Adds LampLock, with LockBase as its base, to the class registry.
 */
#include "support/TestClasses.h"

#include "support/LampLock.h"

namespace lk {

void RegisterTestClasses()
{
    ClassRegistry::Instance().Add<LampLock, LockBase>();
}

} // namespace lk
