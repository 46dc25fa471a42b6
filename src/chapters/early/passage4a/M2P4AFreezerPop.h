#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

// The chest freezer of 403, where the children's lollies were kept. Lifting its lid lets out a swarm of bats that
// fly at Su Li, grow and are gone; then she finds the lollies frozen in their tray.
class M2P4AFreezerPop : public BagPopBase {
public:
    static void Describe(Class<M2P4AFreezerPop>& c);

    // The scare, for the lid's event.
    void RunBugbat();
    // Puts every bat, small and at rest, somewhere inside the freezer.
    void BugBatInit();

private:
    Routine Fly(Ref<Node> bat);
    Routine Scare();

    std::vector<Ref<Node>> m_Bugbat;
};

} // namespace lk
