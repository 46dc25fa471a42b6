/*
 * Gives the buttons of a sequence lock their looks, both in the lock and on their copies in the
 * room. A press puts a button down, a wrong attempt blinks the pressed ones through
 * SetLightActive, and InitSprite raises them all.
 */
#include "puzzle/locks/sequences/LockSequeseSpriteBase.h"

#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/LockParts.h"

#include <ranges>

namespace lk {
namespace {

constexpr int kSolvedLook = 1;

} // namespace

void LockSequeseSpriteBase::Describe(Class<LockSequeseSpriteBase>& c)
{
    c.Field("m_Sprites", &LockSequeseSpriteBase::m_Sprites);
    c.Field("m_ChooseSprites", &LockSequeseSpriteBase::m_ChooseSprites);
    c.Field("m_SpriteImage", &LockSequeseSpriteBase::m_SpriteImage);
    c.Field("m_MainSpriteImage", &LockSequeseSpriteBase::m_MainSpriteImage);
}

void LockSequeseSpriteBase::OpenInit()
{
    for (int button = 0; button < std::ssize(m_SpriteImage); ++button)
        Show(button, m_Sprites.at(kSolvedLook));
    LockSequenceBase::OpenInit();
}

void LockSequeseSpriteBase::SetLightActive(bool active)
{
    // The unused end of m_MyKey holds zeros, which would make button 0 blink, so the list is cut
    // at the number of presses. A count beyond the end of m_MyKey is harmless to take.
    for (const int button : m_MyKey | std::views::take(m_TouchIndex))
        m_SpriteImage.at(button)->SetSprite((active ? m_ChooseSprites : m_Sprites).at(button));
}

void LockSequeseSpriteBase::InitSprite()
{
    m_TouchIndex = 0;
    m_MyKey.assign(m_Key.size(), 0);
    for (int button = 0; button < std::ssize(m_Triggers); ++button)
        Show(button, m_Sprites.at(button));
}

void LockSequeseSpriteBase::ShowPress(int button)
{
    if (m_TouchIndex < std::ssize(m_MyKey))
        m_SpriteImage.at(button)->SetSprite(m_ChooseSprites.at(button));
    // A button may have no copy in the room.
    if (const Ref<Image> copy = PartAt(m_MainSpriteImage, button))
        copy->SetSprite(m_ChooseSprites.at(button));
}

void LockSequeseSpriteBase::Show(int button, const std::shared_ptr<Sprite>& look)
{
    for (const Ref<Image>& image : WithCopies(button, m_SpriteImage, m_MainSpriteImage))
        image->SetSprite(look);
}

} // namespace lk
