/*
 * Enters the scene classes into the registry under which scene data finds them. The second
 * template argument names the base whose bindings a class builds on. Each base stands above the
 * classes that name it, an order to keep when adding one.
 */
#include "scene/Register.h"
#include "scene/ReplayOnly.h"

#include "scene/ComponentBase.h"
#include "scene/DragBase.h"
#include "scene/GameBase.h"
#include "scene/GameRoot.h"
#include "scene/ItemBase.h"
#include "scene/OperationBase.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/ShowTextPop.h"
#include "scene/pops/SpecialPop.h"

namespace lk {

void RegisterScene(ClassRegistry& classes)
{
    classes.Add<GameBase>();
    classes.Add<ItemBase>();
    classes.Add<ComponentBase, GameBase>();
    classes.Add<OperationBase, ComponentBase>();
    classes.Add<GameRoot, GameBase>();
    classes.Add<ReplayOnly>();
    classes.Add<DragBase>();
    classes.Add<PopBase, ComponentBase>();
    classes.Add<ShowTextPop, PopBase>();
    classes.Add<SpecialPop, GameBase>();
}

} // namespace lk
