#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class BagPopBase;
class OperationItem;

// The fourth-floor landing, with the doors of 401 and 402. Chapter 2's ad gate stands here.
class M1Passage4_1 : public MPanelBase {
public:
    static void Describe(Class<M1Passage4_1>& c);

    void Opened() override;

    // Sends the player downstairs, once the note has been read here.
    Ref<OperationItem> m_DownstairsTips;

private:
    void OpenDoor();
    void PhoneChat();

    Ref<BagPopBase> m_Door;
    // The gate waits for it.
    Ref<OperationItem> m_Gui;
};

} // namespace lk
