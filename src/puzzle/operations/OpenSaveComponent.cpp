/*
 * Stores openSaveKey as done once the operations it depends on are done.
 */
#include "puzzle/operations/OpenSaveComponent.h"

#include "data/records/GameDataMgr.h"
#include "scene/OperationNames.h"

namespace lk {

void OpenSaveComponent::Describe(Class<OpenSaveComponent>& c)
{
    c.Field("openSaveKey", &OpenSaveComponent::openSaveKey);
    c.Field("m_LastCompletesName", &OpenSaveComponent::m_LastCompletesName);
    c.Method("DoOpen", &OpenSaveComponent::DoOpen);
}

void OpenSaveComponent::DoOpen()
{
    // A key that is already done is not saved again.
    if (!GameDataMgr::IsDo(openSaveKey) && IsLastCompleteItem())
        GameDataMgr::SaveDo(openSaveKey);
}

bool OpenSaveComponent::IsLastCompleteItem() const
{
    // An empty name counts as not done, so without a list nothing is stored.
    return AreAllDone(m_LastCompletesName, EmptyName::NotDone);
}

} // namespace lk
