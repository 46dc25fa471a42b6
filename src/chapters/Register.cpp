#include "chapters/Register.h"

#include "chapters/early/flat402/M1WaterPipeLock.h"
#include "chapters/early/flat404/M1404BPassWordBoxLock.h"
#include "chapters/early/flat404/M1404DBJossPop.h"
#include "chapters/early/flat404/M1404LRRecorderPop.h"
#include "chapters/early/flat404/M1_404Bedroom.h"

namespace lk {

void RegisterChapters(ClassRegistry& classes)
{
    classes.Add<M1WaterPipeLock, LockBase>();
    classes.Add<M1WaterPipeBlock>();

    classes.Add<M1_404Bedroom, MPanelBase>();
    classes.Add<M1404LRRecorderPop, BagPopBase>();
    classes.Add<M1404DBJossPop, BagPopBase>();
    classes.Add<M1404BPassWordBoxLock, LockBase>();
}

} // namespace lk
