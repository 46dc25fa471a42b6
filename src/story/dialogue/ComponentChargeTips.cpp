/*
 * Reads the number once, at Start, and appends it to the text id at each tap, so that 3 turns
 * "Tip_" into "Tip_3"; a number stored after Start is not seen.
 */
#include "story/dialogue/ComponentChargeTips.h"

#include "data/records/GameDataMgr.h"
#include "scene/GameBase.h"

namespace lk {

void ComponentChargeTips::Describe(Class<ComponentChargeTips>& c)
{
    c.Field("m_OperationName", &ComponentChargeTips::m_OperationName);
    c.Field("m_TextID", &ComponentChargeTips::m_TextID);
    c.Field("m_Sound", &ComponentChargeTips::m_Sound);
}

void ComponentChargeTips::Start()
{
    m_Index = GameDataMgr::GetInt(m_OperationName);
}

void ComponentChargeTips::OnPointerClick(const PointerEvent&)
{
    m_Sound.Schedule();
    if (!m_TextID.empty())
        GameBase::ShowTop(m_TextID + std::to_string(m_Index));
}

} // namespace lk
