#pragma once

#include "core/extensions/UiExtensions.h"

namespace lk {

// Fades a light of a lock out for the value 0, and in for any other. A fade that still runs ends first.
inline void FadeSwitch(Ref<Image> light, int value, Seconds time)
{
    if (value != 0)
        Extension::Show(light, time);
    else
        Extension::Hide(light, time);
}

} // namespace lk
