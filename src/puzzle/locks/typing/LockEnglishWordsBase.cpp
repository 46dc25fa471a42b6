/*
 * Each key stores its number in m_MyKey and writes its word in the slot of the same index.
 * m_MyKeyIndex is the last filled slot, -1 when there is none, and moves with every key typed or
 * deleted. ShowAnswer changes only the texts, not m_MyKey.
 */
#include "puzzle/locks/typing/LockEnglishWordsBase.h"

#include "engine/ui/graphics/Text.h"
#include "puzzle/locks/LockParts.h"

namespace lk {

void LockEnglishWordsBase::Describe(Class<LockEnglishWordsBase>& c)
{
    c.Field("m_ContentText", &LockEnglishWordsBase::m_ContentText);
    c.Field("m_MainContentText", &LockEnglishWordsBase::m_MainContentText);
    c.Field("m_KeyWord", &LockEnglishWordsBase::m_KeyWord);
}

void LockEnglishWordsBase::OpenInit()
{
    ShowAnswer();
    KeyboardLock::OpenInit();
}

void LockEnglishWordsBase::ShowAnswer()
{
    for (int slot = 0; slot < std::ssize(m_Key); ++slot)
        Write(slot, m_KeyWord.at(m_Key[slot]));
}

void LockEnglishWordsBase::CloseInit()
{
    KeyboardLock::CloseInit();
    // Runs after the base, so the lock starts with an empty entry whatever m_MyKey held before.
    InitText();
}

void LockEnglishWordsBase::SetLightActive(bool active)
{
    for (const Ref<Text>& slot : m_ContentText)
        slot->SetActive(active);
}

Outcome LockEnglishWordsBase::Type(int key)
{
    if (IsFull())
        return Outcome::Refused;
    // Steps first, so from -1 the first key lands in slot 0. The IsFull test above keeps this
    // unchecked index in range.
    m_MyKey[++m_MyKeyIndex] = key;
    Write(m_MyKeyIndex, m_KeyWord.at(key));
    return IsFull() ? Outcome::Entered : Outcome::Moved;
}

void LockEnglishWordsBase::Btn_Delete()
{
    if (IsEmpty())
        return;
    m_MyKey[m_MyKeyIndex] = kNoKey;
    // Blanks the slot and only then steps back; deleting from slot 0 leaves -1, which is empty
    // again.
    Write(m_MyKeyIndex--, "");
}

void LockEnglishWordsBase::InitText()
{
    m_MyKeyIndex = -1;
    SetMyKeyToInitKey();
    SetLightActive(true);
    for (int slot = 0; slot < std::ssize(m_ContentText); ++slot)
        Write(slot, "");
}

void LockEnglishWordsBase::Write(int slot, const std::string& word)
{
    for (const Ref<Text>& text : WithCopies(slot, m_ContentText, m_MainContentText))
        text->SetText(word);
}

} // namespace lk
