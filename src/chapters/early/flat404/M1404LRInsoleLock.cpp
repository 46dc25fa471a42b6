/*
 * Hands each tap to Swapping::Tap, which works on the key and the chosen place. While a choice is
 * pending only the outline changes; otherwise the whole row is drawn again.
 */
#include "chapters/early/flat404/M1404LRInsoleLock.h"

namespace lk {

void M1404LRInsoleLock::Describe(Class<M1404LRInsoleLock>& c)
{
    c.Field("m_chooseImage", &M1404LRInsoleLock::m_chooseImage);
    c.Field("m_Sprites", &M1404LRInsoleLock::m_Sprites);
}

Outcome M1404LRInsoleLock::Btn_TriggerClick(int place)
{
    const Outcome outcome = Swapping::Tap(m_MyKey, chooseIndex, place);
    if (chooseIndex != Swapping::kNoChoice)
        Swapping::OutlineChosen(m_chooseImage, chooseIndex);
    else
        Show(m_MyKey);
    return outcome;
}

void M1404LRInsoleLock::Show(std::span<const int> key)
{
    // A redraw drops any pending choice, so the next tap starts a new pair.
    chooseIndex = Swapping::kNoChoice;
    Swapping::OutlineChosen(m_chooseImage, chooseIndex);
    Swapping::ShowPictures(m_chooseImage, m_Sprites, key, Swapping::TileSize::Keep);
}

} // namespace lk
