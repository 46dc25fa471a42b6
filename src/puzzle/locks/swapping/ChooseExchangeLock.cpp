/*
 * Exchanges tiles in m_MyKey by pairs of taps and redraws them. CloseInit settles the starting
 * order, and Show draws a key and drops the choice.
 */
#include "puzzle/locks/swapping/ChooseExchangeLock.h"

namespace lk {

void ChooseExchangeLock::Describe(Class<ChooseExchangeLock>& c)
{
    c.Field("m_chooseImage", &ChooseExchangeLock::m_chooseImage);
    c.Field("m_Sprites", &ChooseExchangeLock::m_Sprites);
    c.Field("isRandom", &ChooseExchangeLock::isRandom);
}

void ChooseExchangeLock::CloseInit()
{
    if (isRandom)
        RandomKey();
    // Taken after the shuffle, so that m_InitKey holds the order the player really starts from.
    m_InitKey = m_MyKey;
    KeyLock::CloseInit();
}

Outcome ChooseExchangeLock::Btn_TriggerClick(int place)
{
    const Outcome outcome = Swapping::Tap(m_MyKey, chooseIndex, place);
    // No tiles changed places, so only the tint is redrawn and the choice stands.
    if (outcome == Outcome::Refused)
        Swapping::TintChosen(m_chooseImage, chooseIndex);
    else
        Show(m_MyKey);
    return Outcome::Moved;
}

void ChooseExchangeLock::Show(std::span<const int> key)
{
    chooseIndex = Swapping::kNoChoice;
    Swapping::TintChosen(m_chooseImage, chooseIndex);
    Swapping::ShowPictures(m_chooseImage, m_Sprites, key, Swapping::TileSize::Keep);
}

} // namespace lk
