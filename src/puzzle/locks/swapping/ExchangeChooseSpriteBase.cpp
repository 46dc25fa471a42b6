/*
 * Exchanges masks in m_MyKey by pairs of taps and draws that one key in two sets of images, each
 * with its own sprites. A tap redraws the outline whatever its outcome, but the pictures only
 * after an exchange.
 */
#include "puzzle/locks/swapping/ExchangeChooseSpriteBase.h"

namespace lk {

void ExchangeChooseSpriteBase::Describe(Class<ExchangeChooseSpriteBase>& c)
{
    c.Field("m_ChooseImage", &ExchangeChooseSpriteBase::m_ChooseImage);
    c.Field("m_MaskSprite", &ExchangeChooseSpriteBase::m_MaskSprite);
    c.Field("m_MainChooseImage", &ExchangeChooseSpriteBase::m_MainChooseImage);
    c.Field("m_MainMaskSprite", &ExchangeChooseSpriteBase::m_MainMaskSprite);
    c.Field("m_IsOutlineEx", &ExchangeChooseSpriteBase::m_IsOutlineEx);
    c.Method("UpdateSprite", &ExchangeChooseSpriteBase::UpdateSprite);
    // A second name for the same method, so a call by either name redraws the masks.
    c.Method("UseDessert", &ExchangeChooseSpriteBase::UpdateSprite);
}

Outcome ExchangeChooseSpriteBase::Btn_TriggerClick(int place)
{
    const Outcome outcome = Swapping::Tap(m_MyKey, m_ChooseIndex, place);
    OutlineChosen();
    if (outcome == Outcome::Moved)
        UpdateSprite();
    return outcome;
}

// The key passed in is ignored: UpdateSprite draws m_MyKey, so that must be up to date before the
// call.
void ExchangeChooseSpriteBase::Show(std::span<const int>)
{
    m_ChooseIndex = Swapping::kNoChoice;
    OutlineChosen();
    UpdateSprite();
}

void ExchangeChooseSpriteBase::UpdateSprite()
{
    Swapping::ShowPictures(m_ChooseImage, m_MaskSprite, m_MyKey, Swapping::TileSize::Native);
    Swapping::ShowPictures(m_MainChooseImage, m_MainMaskSprite, m_MyKey, Swapping::TileSize::Native);
}

void ExchangeChooseSpriteBase::OutlineChosen()
{
    // Turned off, this hides only the outline; choosing and exchanging go on as before.
    if (m_IsOutlineEx)
        Swapping::OutlineChosen(m_ChooseImage, m_ChooseIndex);
}

} // namespace lk
