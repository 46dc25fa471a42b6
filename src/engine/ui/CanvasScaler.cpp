#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Canvas.h"

namespace lk {

void CanvasScaler::Describe(Class<CanvasScaler>& c)
{
    c.Field("reference", &CanvasScaler::m_Reference);
    c.Field("match", &CanvasScaler::m_Match);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution)
{
    m_Reference = resolution;
    Refit();
}

void CanvasScaler::SetMatch(float match)
{
    m_Match = match;
    Refit();
}

float CanvasScaler::ScaleFactor() const
{
    // Blended geometrically, so that twice the width and half the height cancel out.
    const Vec2 ratio = Screen::Size() / m_Reference;
    return std::pow(ratio.x, 1 - m_Match) * std::pow(ratio.y, m_Match);
}

void CanvasScaler::Refit()
{
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->FitToScreen();
}

} // namespace lk
