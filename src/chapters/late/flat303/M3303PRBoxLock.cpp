/*
 * Keeps a row of symbol slots as a key of sprite indices. A tap advances one slot's value and
 * redraws through Show, which paints the close-up and the room's view from the same key, so the
 * two agree.
 */
#include "chapters/late/flat303/M3303PRBoxLock.h"

#include "engine/ui/graphics/Image.h"

namespace lk {

void M3303PRBoxLock::Describe(Class<M3303PRBoxLock>& c)
{
    c.Field("m_Sprites", &M3303PRBoxLock::m_Sprites);
    c.Field("m_SpriteItem", &M3303PRBoxLock::m_SpriteItem);
    c.Field("m_MainSpriteImage", &M3303PRBoxLock::m_MainSpriteImage);
}

void M3303PRBoxLock::InitOnce()
{
    // A slot to each trigger and a value to each symbol, so that any drawn key can be shown.
    m_MyKey.resize(m_Triggers.size());
    m_MaxKey = static_cast<int>(m_Sprites.size());
    KeyLock::InitOnce();
}

Outcome M3303PRBoxLock::Btn_TriggerClick(int slot)
{
    // Without symbols the remainder below would divide by zero.
    if (m_MaxKey == 0)
        return Outcome::Refused;
    int& symbol = m_MyKey.at(slot);
    // With four symbols, 3 goes to (3 + 1) % 4 = 0, the first again.
    symbol = (symbol + 1) % m_MaxKey;
    Show(m_MyKey);
    return Outcome::Moved;
}

void M3303PRBoxLock::Show(std::span<const int> key)
{
    const auto symbolOf = [&](std::size_t slot) {
        const int value = slot < key.size() ? key[slot] : 0;
        // A value outside the sprite list gives a null sprite instead of a bad read.
        return value >= 0 && value < std::ssize(m_Sprites) ? m_Sprites[value] : nullptr;
    };
    for (std::size_t slot = 0; slot < m_SpriteItem.size(); ++slot)
        m_SpriteItem[slot]->SetSprite(symbolOf(slot));
    for (std::size_t slot = 0; slot < m_MainSpriteImage.size(); ++slot)
        m_MainSpriteImage[slot]->SetSprite(symbolOf(slot));
}

} // namespace lk
