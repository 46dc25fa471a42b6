#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

// A band of light that crosses the picture on the same node. It gives that graphic a material of its own.
class ShineSweep : public Component {
public:
    static void Describe(Class<ShineSweep>& c);

    // One sweep, in place of any that is under way. The tween ends with it and can be awaited.
    Tween Play();

private:
    Seconds m_Duration = 800ms;
    // Shares of the picture's width.
    float m_Width = 0.2f;
    float m_Slant = 0.4f;
    float m_Brightness = 0.8f;
};

} // namespace lk
