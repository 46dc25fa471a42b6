#include "ui/Register.h"

#include "engine/scene/Component.h"
#include "ui/graphics/Register.h"

namespace lk {

void RegisterUi(ClassRegistry& classes)
{
    RegisterGraphics(classes);
}

} // namespace lk
