#pragma once

#include "puzzle/locks/KeyLock.h"
#include "puzzle/locks/swapping/Swapping.h"

namespace lk {

// Embroidered insoles in a row. Tap two to exchange them, until they lie in the right order.
class M1404LRInsoleLock : public KeyLock {
public:
    static void Describe(Class<M1404LRInsoleLock>& c);

    int chooseIndex = Swapping::kNoChoice;

private:
    Outcome Btn_TriggerClick(int place) override;
    void Show(std::span<const int> key) override;

    std::vector<Ref<Image>> m_chooseImage;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

} // namespace lk
