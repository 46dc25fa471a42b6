#include "chapters/late/RegisterThirdFloor.h"

#include "chapters/late/flat303/M3303BQiaoLinPop.h"
#include "chapters/late/ladies/M3LRScraperItem.h"
#include "chapters/late/ladies/M3_LadiesRoom.h"
#include "chapters/late/passage/M3Passage3_1.h"
#include "chapters/late/storageroom/M3SRGlowwormLock.h"
#include "chapters/late/storageroom/M3SRPrescriptionLookDetails.h"
#include "chapters/late/washroom/M3BM1_404DiningRoom.h"
#include "chapters/late/washroom/M3_Bathroom.h"
#include "chapters/late/washroom/M3_FindCoinFreeGame.h"
#include "engine/scene/reflection/Reflection.h"

namespace lk {

void RegisterThirdFloor(ClassRegistry& classes)
{
    classes.Add<M3_Bathroom, MPanelBase>();
    classes.Add<M3_FindCoinFreeGame, OperationBase>();
    classes.Add<M3BM1_404DiningRoom>();
    classes.Add<M3_LadiesRoom, MPanelBase>();
    classes.Add<M3LRScraperItem, OperationBase>();
    classes.Add<M3Passage3_1, MPanelBase>();
    classes.Add<M3SRGlowwormLock, LockBase>();
    classes.Add<M3SRPrescriptionLookDetails>();
    classes.Add<M3303BQiaoLinPop, MPanelBase>();
}

} // namespace lk
