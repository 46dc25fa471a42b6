#include "chapters/early/passage/M1_Item24.h"

#include "chapters/early/passage/M1Passage4_1.h"
#include "puzzle/operations/OperationItem.h"

namespace lk {

void M1_Item24::OnClose()
{
    BagPopBase::OnClose();
    // Leaving the chapter closes the room, and then the note.
    if (const Ref<M1Passage4_1> landing = PanelMgr::openedPanelBase.As<M1Passage4_1>(); landing && landing->IsOpen)
        landing->m_DownstairsTips->OnPointerClick(true);
}

} // namespace lk
