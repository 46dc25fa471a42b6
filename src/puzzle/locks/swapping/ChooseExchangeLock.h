#pragma once

#include "puzzle/locks/KeyLock.h"
#include "puzzle/locks/swapping/Swapping.h"

namespace lk {

// A picture cut into tiles and shuffled anew on every visit. Tap two tiles to exchange them, until it is whole.
class ChooseExchangeLock : public KeyLock {
public:
    static void Describe(Class<ChooseExchangeLock>& c);

    int chooseIndex = Swapping::kNoChoice;

private:
    void CloseInit() override;
    Outcome Btn_TriggerClick(int place) override;
    void Show(std::span<const int> key) override;

    // Hides the base's, which draws a solution: this draws the start.
    void RandomKey() { m_MyKey = GetNotRandomAssignment(m_Key); }

    // The same images as the triggers.
    std::vector<Ref<Image>> m_chooseImage;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    bool isRandom = true;
};

} // namespace lk
