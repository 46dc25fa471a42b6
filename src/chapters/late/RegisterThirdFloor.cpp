/*
 * Enters the classes of one chapter's rooms, locks and items into a registry that the caller owns.
 * It is a flat list with one Add call per class, and nothing is kept here between calls.
 */
#include "chapters/late/RegisterThirdFloor.h"

#include "chapters/late/flat303/M3303BBeakerLock.h"
#include "chapters/late/flat303/M3303BQiaoLinPop.h"
#include "chapters/late/flat303/M3303PClockLock.h"
#include "chapters/late/flat303/M3303PRPuppetLock.h"
#include "chapters/late/flat403/M3403RWeighLock.h"
#include "chapters/late/ladies/M3LRScraperItem.h"
#include "chapters/late/ladies/M3_LadiesRoom.h"
#include "chapters/late/passage/M3Passage3_1.h"
#include "chapters/late/preparationroom/M3PRDrawItem.h"
#include "chapters/late/preparationroom/M3PRDrawShadow.h"
#include "chapters/late/preparationroom/M3PRDrawShadowItem.h"
#include "chapters/late/preparationroom/M3PRJigsawItem.h"
#include "chapters/late/preparationroom/M3PRJigsawShadow.h"
#include "chapters/late/storageroom/M3SRGlowwormLock.h"
#include "chapters/late/storageroom/M3SRPrescriptionLookDetails.h"
#include "chapters/late/viewingroom/M3VRCuttingLock.h"
#include "chapters/late/viewingroom/M3VRGetAttentionLock.h"
#include "chapters/late/viewingroom/M3VRRegisterDeskLock.h"
#include "chapters/late/viewingroom/M3VRUmbrellaPop.h"
#include "chapters/late/washroom/M3BM1_404DiningRoom.h"
#include "chapters/late/washroom/M3_Bathroom.h"
#include "chapters/late/washroom/M3_FindCoinFreeGame.h"
#include "engine/scene/reflection/Reflection.h"

namespace lk {

// Each Add needs its class to be declared, so a new entry takes an include above as well as a line
// here. The registry itself is only forward declared in this function's own header, which is why
// Reflection.h is included.
void RegisterThirdFloor(ClassRegistry& classes)
{
    classes.Add<M3_Bathroom, MPanelBase>();
    classes.Add<M3_FindCoinFreeGame, OperationBase>();
    // Entries with a single template argument, like this one, name no second type such as LockBase
    // or MPanelBase.
    classes.Add<M3BM1_404DiningRoom>();
    classes.Add<M3_LadiesRoom, MPanelBase>();
    classes.Add<M3LRScraperItem, OperationBase>();
    classes.Add<M3Passage3_1, MPanelBase>();
    classes.Add<M3PRDrawShadow, LockBase>();
    classes.Add<M3PRDrawShadowItem, OperationBase>();
    classes.Add<M3PRDrawItem, OperationEraser>();
    classes.Add<M3PRJigsawShadow, LockBase>();
    classes.Add<M3PRJigsawItem, DragBase>();
    classes.Add<M3SRGlowwormLock, LockBase>();
    classes.Add<M3SRPrescriptionLookDetails>();
    classes.Add<M3303BQiaoLinPop, MPanelBase>();
    classes.Add<M3303BBeakerLock, LockBase>();
    classes.Add<M3303PClockLock, LockBase>();
    // This class has no include under its own name; its declaration comes in through the other
    // headers. The same goes for M3403RWeighItem and M3VRScissorLine below.
    classes.Add<M3303PClockItem>();
    classes.Add<M3303PRPuppetLock, LockBase>();
    classes.Add<M3403RWeighLock, LockBase>();
    classes.Add<M3403RWeighItem>();
    classes.Add<M3VRGetAttentionLock, LockBase>();
    classes.Add<M3VRCuttingLock, LockBase>();
    classes.Add<M3VRScissorLine>();
    classes.Add<M3VRRegisterDeskLock, BagPopBase>();
    classes.Add<M3VRUmbrellaPop, BagPopBase>();
}

} // namespace lk
