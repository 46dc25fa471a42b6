/*
 * Adds locks, close-ups, tips and loose parts from three early folders to the registry that
 * RegisterChapters hands on.
 */
#include "chapters/early/RegisterSweetShop.h"

#include "chapters/early/backroom/M2SICopperCashBoxLock.h"
#include "chapters/early/backroom/M2SICopperItem.h"
#include "chapters/early/backroom/M2SIJossRotate.h"
#include "chapters/early/backroom/M2SIZodiacLock.h"
#include "chapters/early/courtyard/M2SIFlowerItem.h"
#include "chapters/early/courtyard/M2SITableLock.h"
#include "chapters/early/courtyard/M2SIVaseItem.h"
#include "chapters/early/sweetshop/Hint2_32Tips.h"
#include "chapters/early/sweetshop/M2LSSugarFiguresLock.h"
#include "chapters/early/sweetshop/M2SIDoughFigurineLock.h"
#include "chapters/early/sweetshop/M2SISugarTableLock.h"
#include "chapters/early/sweetshop/M2_Item34.h"
#include "engine/scene/reflection/Reflection.h"

namespace lk {

void RegisterSweetShop(ClassRegistry& classes)
{
    classes.Add<M2LSSugarFiguresLock, LockBase>();
    // Despite its name this builds on BagPopBase, so it has nothing of LockBase to rely on.
    classes.Add<M2SISugarTableLock, BagPopBase>();
    classes.Add<M2SIDoughFigurineLock, LockBase>();
    classes.Add<M2_Item34, BagPopBase>();
    classes.Add<Hint2_32Tips, TipsPrefabsBase>();
    classes.Add<M2SIJossRotate, LockBase>();
    // The one lock in this list on LockSpriteBase; the others called locks name LockBase or
    // BagPopBase.
    classes.Add<M2SIZodiacLock, LockSpriteBase>();
    classes.Add<M2SICopperCashBoxLock, LockBase>();
    // M2SICopperCashBoxLock holds a list of these coins and drives them, so the two classes change
    // together.
    classes.Add<M2SICopperItem>();
    classes.Add<M2SITableLock, LockBase>();
    classes.Add<M2SIVaseItem>();
    classes.Add<M2SIFlowerItem>();
}

} // namespace lk
