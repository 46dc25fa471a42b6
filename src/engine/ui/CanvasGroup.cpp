/*
 * Exposes a group's three settings by name, both as fields and through their setters, of which
 * SetAlpha clamps to 0 to 1.
 */
#include "engine/ui/CanvasGroup.h"

namespace lk {

void CanvasGroup::Describe(Class<CanvasGroup>& c)
{
    c.Field("alpha", &CanvasGroup::m_Alpha);
    c.Field("interactable", &CanvasGroup::m_Interactable);
    c.Field("blocks", &CanvasGroup::m_BlocksRaycasts);
    c.Method("SetAlpha", &CanvasGroup::SetAlpha);
    c.Method("SetInteractable", &CanvasGroup::SetInteractable);
    c.Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

} // namespace lk
