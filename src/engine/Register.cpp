#include "engine/Register.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Register.h"

namespace lk {

void RegisterEngine(ClassRegistry& classes)
{
    classes.Add<Camera>();
    Frame::On(Frame::Phase::Animation, TweenState::UpdateAll);
    RegisterCanvasClasses(classes);
}

} // namespace lk
