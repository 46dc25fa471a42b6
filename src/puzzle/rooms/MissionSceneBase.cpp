/*
 * Binds the scene's flags and methods by name; the button methods do nothing unless a subclass
 * overrides them.
 */
#include "puzzle/rooms/MissionSceneBase.h"

namespace lk {

void MissionSceneBase::Describe(Class<MissionSceneBase>& c)
{
    c.Field("m_IsDrakOpen", &MissionSceneBase::m_IsDrakOpen);
    c.Field("IsOpen", &MissionSceneBase::IsOpen);
    // The lambda supplies the default argument, which a pointer to the method would not carry.
    c.Method("Btn_Open", [](MissionSceneBase& scene) { scene.Btn_Open(); });
    c.Method("Btn_Close", &MissionSceneBase::Btn_Close, IdKind::Room);
    c.Method("SetActiveTrue", &MissionSceneBase::SetActiveTrue);
    c.Method("Open", &MissionSceneBase::Open);
    c.Method("Close", &MissionSceneBase::Close);
}

} // namespace lk
