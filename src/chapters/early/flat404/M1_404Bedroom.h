#pragma once

#include "puzzle/rooms/MPanelBase.h"
#include "scene/TouchBlock.h"

namespace lk {

class BagPopBase;
class OperationItem;

// Xiaoman's bedroom. Whoever takes her latchkey, or cuts the wrong flower, comes to in front of the mirror.
class M1_404Bedroom : public MPanelBase {
public:
    static void Describe(Class<M1_404Bedroom>& c);

    // Stored as the passage begins to throw her back after she has taken the key.
    static constexpr const char* kThrownBack = "M1ThrownBack";

    void Opened() override;

    // The two halves of being thrown back, which the passage outside plays too. The first ends behind the game
    // curtain, with the interface hidden. The second starts at the mirror, and gives the interface back.
    static Routine Faint();
    static Routine ComeTo();

    Ref<BagPopBase> m_MirrorPop;
    Ref<OperationItem> m_phoneGuide;

private:
    Routine FlowerCuttingFail();
    Routine BlankScreen();
    Routine GoOutside(HiddenUI hidden);

    Ref<BagPopBase> m_FlowerPop;
    Ref<AnimBase> m_FlowerAnim;
    Ref<AnimBase> m_BlankScreen;
    // From the blackout to the passage, once however it was begun.
    RoutineHandle m_GoingOutside;
};

} // namespace lk
