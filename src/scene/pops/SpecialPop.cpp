/*
 * Registers the three parts of the special layer with the reflection, under their member names.
 */
#include "scene/pops/SpecialPop.h"

#include "engine/ui/CanvasGroup.h"

namespace lk {

void SpecialPop::Describe(Class<SpecialPop>& c)
{
    c.Field("popParent", &SpecialPop::popParent);
    c.Field("popCloseBtn", &SpecialPop::popCloseBtn);
    c.Field("popMask", &SpecialPop::popMask);
}

} // namespace lk
