#pragma once

#include "puzzle/locks/KeyLock.h"

namespace lk {

struct Sprite;

// A box in the pharmacy of 303 with a row of symbol slots. A tap turns a slot on to the next symbol, round and round;
// it opens when every slot shows its symbol of the answer. The room's view of the box mirrors as many slots as it has.
class M3303PRBoxLock : public KeyLock {
public:
    static void Describe(Class<M3303PRBoxLock>& c);

private:
    void InitOnce() override;
    Outcome Btn_TriggerClick(int slot) override;
    void Show(std::span<const int> key) override;

    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    std::vector<Ref<Image>> m_SpriteItem;
    std::vector<Ref<Image>> m_MainSpriteImage;
};

} // namespace lk
