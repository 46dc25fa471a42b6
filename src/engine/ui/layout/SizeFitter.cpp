/*
 * Sets its node to its preferred size on the fitted axes; SetLength skips negligible changes, so
 * forced is not needed.
 */
#include "engine/ui/layout/SizeFitter.h"

namespace lk {

void SizeFitter::Describe(Class<SizeFitter>& c)
{
    c.Field("width", &SizeFitter::m_FitsWidth);
    c.Field("height", &SizeFitter::m_FitsHeight);
}

void SizeFitter::Arrange(int axis, bool /*forced*/)
{
    if (Fits(axis))
        SetLength(GetNode(), axis, PreferredSize(GetNode(), axis));
}

} // namespace lk
