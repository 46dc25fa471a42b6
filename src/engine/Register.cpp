#include "engine/Register.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Register.h"

namespace lk {

void RegisterEngine(ClassRegistry& classes)
{
    classes.Add<Camera>();
    RegisterCanvasClasses(classes);
}

} // namespace lk
