#pragma once

#include "puzzle/locks/KeyLock.h"
#include "puzzle/locks/sliding/TileBoard.h"

namespace lk {

class OperationItem;

// The viewing room's wall cabinet, a slide lock whose tokens the player brings. With a token's item selected, a tap
// on an empty slot sets that token there; once all are in, a tapped token slides into the first empty slot listed
// beside its own. Slide them into the answer to open it. The tokens set in stay over a reset and a restart.
class M3VRWallCabinetLock2 : public KeyLock {
public:
    static constexpr int kEmpty = -1;

    static void Describe(Class<M3VRWallCabinetLock2>& c);

    TileBoard Board() const { return {m_MyKey, TileBoard::Listed(m_moveIndex), kEmpty}; }
    // The first item whose token is still to be set, if any.
    Ref<OperationItem> NextInsertion() const;

private:
    void RandomInit() override;
    Outcome Btn_TriggerClick(int slot) override;
    void Show(std::span<const int> key) override;

    std::vector<Ref<Node>> m_moveTrigger;
    std::vector<Ref<Node>> m_mainMoveTrigger;
    std::vector<std::string> m_moveIndex;
    std::vector<Ref<OperationItem>> m_useOperationItem;
};

} // namespace lk
