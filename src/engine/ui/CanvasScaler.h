#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Screen.h"

namespace lk {

// Says how large the root canvas on its node is in its own units. A canvas without one is 1136 units high.
class CanvasScaler : public Component {
public:
    static void Describe(Class<CanvasScaler>& c);

    Vec2 ReferenceResolution() const { return m_Reference; }
    void SetReferenceResolution(Vec2 resolution);

    // At 0 the canvas is as wide as the reference, at 1 as high.
    float Match() const { return m_Match; }
    void SetMatch(float match);

    // Screen units to one canvas unit.
    float ScaleFactor() const;

private:
    void Refit();

    Vec2 m_Reference = Screen::kDesignSize;
    float m_Match = 1;
};

} // namespace lk
