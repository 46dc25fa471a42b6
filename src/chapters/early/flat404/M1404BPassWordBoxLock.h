#pragma once

#include "puzzle/locks/KeyLock.h"

namespace lk {

// Tokens in slots, one of which is empty. A tapped token slides into the empty slot if the two are neighbours.
struct TokenBoard {
    static constexpr int kEmpty = -1;

    std::vector<int> tokens;
    // For each slot, its neighbours as a string of digits.
    std::span<const std::string> neighbours;

    // The slot that the token went to.
    std::optional<int> TryMove(int slot);
};

// A box whose lid is a TokenBoard. Slide every token home to open it. Trigger i is slot i.
class M1404BPassWordBoxLock : public KeyLock {
public:
    static void Describe(Class<M1404BPassWordBoxLock>& c);

    TokenBoard Board() const { return {m_MyKey, m_moveIndex}; }
    void LockReset() override;

private:
    void OpenInit() override;
    void Btn_TriggerClick(int slot) override;
    void Show(std::span<const int> key) override;
    Vec2 PositionOf(int slot) const;

    std::vector<Ref<Node>> m_moveTrigger;
    std::vector<std::string> m_moveIndex;
};

} // namespace lk
