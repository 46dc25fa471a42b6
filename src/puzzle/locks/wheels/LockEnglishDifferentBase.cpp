/*
 * Each slot has its own string of letters, and m_MyKey holds the index of the letter it shows. A
 * tap moves that index on in place and redraws the row from it; an opened lock shows m_Key
 * instead.
 */
#include "puzzle/locks/wheels/LockEnglishDifferentBase.h"

#include "engine/base/Utf8.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/locks/LockParts.h"

namespace lk {

void LockEnglishDifferentBase::Describe(Class<LockEnglishDifferentBase>& c)
{
    c.Field("m_contentStr", &LockEnglishDifferentBase::m_contentStr);
    c.Field("m_text", &LockEnglishDifferentBase::m_text);
    c.Field("m_mainText", &LockEnglishDifferentBase::m_mainText);
}

void LockEnglishDifferentBase::OpenInit()
{
    Show(m_Key);
    LockBase::OpenInit();
}

void LockEnglishDifferentBase::CloseInit()
{
    LockBase::CloseInit();
    Show(m_MyKey);
}

Outcome LockEnglishDifferentBase::Btn_TriggerClick(int slot)
{
    // Each slot wraps at its own length, counted in characters and not bytes: with 4 letters,
    // index 3 goes to 0.
    Cycle(m_MyKey.at(slot), Utf8::Length(m_contentStr.at(slot)));
    Show(m_MyKey);
    return Outcome::Moved;
}

bool LockEnglishDifferentBase::IsWon() const
{
    return StartsWith(m_Key, m_MyKey);
}

void LockEnglishDifferentBase::Show(std::span<const int> key)
{
    for (int slot = 0; slot < std::ssize(key); ++slot) {
        for (const Ref<Text>& text : WithCopies(slot, m_text, m_mainText))
            text->SetText(std::string(Utf8::Substring(m_contentStr.at(slot), key[slot], 1)));
    }
}

} // namespace lk
