/*
 * Swaps pictures by pairs of taps and keeps the images in step with m_MyKey. Btn_TriggerClick
 * leaves the choice and the swap to Swapping::Tap, then fades outlines by what chooseIndex holds
 * afterwards.
 */
#include "chapters/early/sweetshop/M2SIDoughFigurineLock.h"

#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/swapping/Swapping.h"

namespace lk {
namespace {

constexpr Seconds kOutlineFade = 300ms;

} // namespace

void M2SIDoughFigurineLock::Describe(Class<M2SIDoughFigurineLock>& c)
{
    c.Field("m_OutlineImage", &M2SIDoughFigurineLock::m_OutlineImage);
    c.Field("m_PhotoImage", &M2SIDoughFigurineLock::m_PhotoImage);
    c.Field("m_MainPhotoImage", &M2SIDoughFigurineLock::m_MainPhotoImage);
    c.Field("m_PhotoSprite", &M2SIDoughFigurineLock::m_PhotoSprite);
}

void M2SIDoughFigurineLock::OpenInit()
{
    m_MyKey = m_Key;
    UpdatePhoto();
    LockBase::OpenInit();
}

void M2SIDoughFigurineLock::CloseInit()
{
    for (const Ref<Image>& outline : m_OutlineImage)
        outline->SetAlpha(0);
    UpdatePhoto();
    LockBase::CloseInit();
}

void M2SIDoughFigurineLock::UpdatePhoto()
{
    Swapping::ShowPictures(m_PhotoImage, m_PhotoSprite, m_MyKey, Swapping::TileSize::Native);
    // The two lists may differ in length, so both are cut to the shorter: three images and five
    // entries show three.
    const std::size_t shown = std::min(m_MainPhotoImage.size(), m_MyKey.size());
    Swapping::ShowPictures(std::span(m_MainPhotoImage).first(shown), m_PhotoSprite,
                           std::span<const int>(m_MyKey).first(shown), Swapping::TileSize::Native);
}

void M2SIDoughFigurineLock::FadeOutline(int slot, float alpha)
{
    if (slot < 0 || slot >= std::ssize(m_OutlineImage))
        return;
    const Ref<Image> outline = m_OutlineImage[slot];
    // A fade still running is brought to its end first, so quick taps do not set two fades against
    // each other.
    tween::Complete(&outline->GetNode());
    tween::Fade(outline, alpha, kOutlineFade);
}

Outcome M2SIDoughFigurineLock::Btn_TriggerClick(int slot)
{
    // Kept because Tap can clear the choice, and the old outline must still fade. FadeOutline
    // ignores -1.
    const int chosen = chooseIndex;
    const Outcome outcome = Swapping::Tap(m_MyKey, chooseIndex, slot);
    if (chooseIndex != Swapping::kNoChoice) {
        FadeOutline(chooseIndex, 1);
        return outcome;
    }
    FadeOutline(chosen, 0);
    if (outcome == Outcome::Moved)
        UpdatePhoto();
    return outcome;
}

void M2SIDoughFigurineLock::LockOpen()
{
    if (m_IsSkip) {
        m_MyKey = m_Key;
        UpdatePhoto();
    }
    // A skip can come between two taps, with one slot still outlined.
    FadeOutline(chooseIndex, 0);
    chooseIndex = Swapping::kNoChoice;
    LockBase::LockOpen();
}

} // namespace lk
