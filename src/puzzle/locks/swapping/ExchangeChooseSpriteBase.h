#pragma once

#include "puzzle/locks/KeyLock.h"
#include "puzzle/locks/swapping/Swapping.h"

namespace lk {

// Masks in a row, which a second picture repeats. Tap two masks to exchange them, until each hangs in its place.
class ExchangeChooseSpriteBase : public KeyLock {
public:
    static void Describe(Class<ExchangeChooseSpriteBase>& c);

    void UpdateSprite();

    int m_ChooseIndex = Swapping::kNoChoice;

private:
    Outcome Btn_TriggerClick(int place) override;
    void Show(std::span<const int> key) override;

    void OutlineChosen();

    std::vector<Ref<Image>> m_ChooseImage;
    std::vector<std::shared_ptr<Sprite>> m_MaskSprite;
    std::vector<Ref<Image>> m_MainChooseImage;
    std::vector<std::shared_ptr<Sprite>> m_MainMaskSprite;
    bool m_IsOutlineEx = true;
};

} // namespace lk
