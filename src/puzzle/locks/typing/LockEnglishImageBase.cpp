/*
 * Typed keys go into m_MyKey at m_ContentIndex, and Put shows the picture of each in that place
 * and in its room copy. The index alone says how much of m_MyKey counts, so adding, deleting and
 * wiping all have to move it together with the pictures.
 */
#include "puzzle/locks/typing/LockEnglishImageBase.h"

#include "core/extensions/UiExtensions.h"
#include "puzzle/locks/LockParts.h"

namespace lk {
namespace {

constexpr Seconds kFadeIn = 500ms;

void Erase(Ref<Image> place)
{
    // Put undoes both steps: it activates the image and then makes it visible.
    place->SetActive(false);
    Extension::InVisiable(place);
}

} // namespace

void LockEnglishImageBase::Describe(Class<LockEnglishImageBase>& c)
{
    c.Field("m_ContentText", &LockEnglishImageBase::m_ContentText);
    c.Field("m_MainContentText", &LockEnglishImageBase::m_MainContentText);
    c.Field("m_ContentSprite", &LockEnglishImageBase::m_ContentSprite);
    c.Field("m_IsTouchOK", &LockEnglishImageBase::m_IsTouchOK);
    c.Field("m_OkIndex", &LockEnglishImageBase::m_OkIndex);
}

void LockEnglishImageBase::OpenInit()
{
    // The answer is shown without a fade, since 0s takes the immediate branch in Put.
    for (int place = 0; place < std::ssize(m_Key); ++place)
        Put(place, m_Key[place], 0s);
    KeyboardLock::OpenInit();
}

void LockEnglishImageBase::SetLightActive(bool active)
{
    for (const Ref<Image>& place : m_ContentText)
        place->SetActive(active);
}

Outcome LockEnglishImageBase::Type(int key)
{
    if (IsFull())
        return Outcome::Refused;
    m_MyKey.at(m_ContentIndex) = key;
    // The picture goes to the old index, and IsFull then sees the new one. With three places, the
    // third key lands in place 2, the index becomes 3 and the entry is judged, unless it waits for
    // OK.
    Put(m_ContentIndex++, key, kFadeIn);
    return IsFull() && !m_IsTouchOK ? Outcome::Entered : Outcome::Moved;
}

void LockEnglishImageBase::Btn_Delete()
{
    // The index points past the last picture, so it steps back first. The old value stays in
    // m_MyKey but is overwritten before IsFull can hold again.
    if (!IsEmpty())
        Erase(m_ContentText.at(--m_ContentIndex));
}

void LockEnglishImageBase::Btn_Clear()
{
    std::ranges::for_each(m_ContentText, Erase);
    m_ContentIndex = 0;
}

void LockEnglishImageBase::InitText()
{
    std::ranges::for_each(m_ContentText, Erase);
    std::ranges::for_each(m_MainContentText, Erase);
    m_ContentIndex = 0;
}

void LockEnglishImageBase::Put(int place, int key, Seconds fade)
{
    for (const Ref<Image>& image : WithCopies(place, m_ContentText, m_MainContentText)) {
        image->SetSprite(m_ContentSprite.at(key));
        image->SetActive(true);
        if (fade > 0s)
            Extension::Show(image, fade);
        else
            Extension::Visiable(image);
    }
}

} // namespace lk
