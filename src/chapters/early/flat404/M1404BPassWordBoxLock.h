#pragma once

#include "puzzle/locks/KeyLock.h"
#include "puzzle/locks/sliding/TileBoard.h"

namespace lk {

// A box whose lid holds tokens in slots, one of them empty. A tapped token slides into the empty slot if the two are
// neighbours; slide every token home to open it. Trigger i is slot i.
class M1404BPassWordBoxLock : public KeyLock {
public:
    static constexpr int kEmpty = -1;

    static void Describe(Class<M1404BPassWordBoxLock>& c);

    TileBoard Board() const { return {m_MyKey, TileBoard::Listed(m_moveIndex), kEmpty}; }

private:
    Outcome Btn_TriggerClick(int slot) override;
    void Show(std::span<const int> key) override;
    Vec2 PositionOf(int slot) const;

    std::vector<Ref<Node>> m_moveTrigger;
    // For each slot, its neighbours as a string of digits.
    std::vector<std::string> m_moveIndex;
};

} // namespace lk
