/*
 * Exchanges bricks in its own key by pairs of taps and redraws them after each tap. An opened lock
 * shows TrueKey instead and leaves key as it is.
 */
#include "puzzle/locks/swapping/LockExchangeBrick.h"

namespace lk {

void LockExchangeBrick::Describe(Class<LockExchangeBrick>& c)
{
    c.Field("key", &LockExchangeBrick::key);
    c.Field("TrueKey", &LockExchangeBrick::TrueKey);
    c.Field("m_Image", &LockExchangeBrick::m_Image);
    c.Field("m_Sprites", &LockExchangeBrick::m_Sprites);
}

void LockExchangeBrick::OpenInit()
{
    Show(TrueKey);
    LockBase::OpenInit();
}

void LockExchangeBrick::CloseInit()
{
    // Kept before the first tap can change key, as LockReset returns to it.
    ResetKey = key;
    Show(key);
    LockBase::CloseInit();
}

Outcome LockExchangeBrick::Btn_TriggerClick(int brick)
{
    Swapping::Tap(key, m_NowSelect, brick);
    Show(key);
    return Outcome::Moved;
}

void LockExchangeBrick::LockReset()
{
    // Cleared before Show, which would otherwise tint the old choice again.
    m_NowSelect = Swapping::kNoChoice;
    key = ResetKey;
    Show(key);
}

void LockExchangeBrick::Show(std::span<const int> pictures)
{
    Swapping::TintChosen(m_Image, m_NowSelect);
    Swapping::ShowPictures(m_Image, m_Sprites, pictures, Swapping::TileSize::Native);
}

} // namespace lk
