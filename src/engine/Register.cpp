#include "engine/Register.h"

#include "engine/scene/Camera.h"

namespace lk {

void RegisterEngine(ClassRegistry& classes)
{
    classes.Add<Camera>();
}

} // namespace lk
