/*
 * The line is kept as UTF-8 text rather than as key numbers, and each key appends its string from
 * m_KeyWord. RandomInit builds the answer from the same strings, and SetLine keeps the stored
 * line, the lock's text and the room's text equal.
 */
#include "puzzle/locks/typing/LockEnglishWordBase.h"

#include "core/extensions/TextExtensions.h"
#include "engine/base/Utf8.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

void LockEnglishWordBase::Describe(Class<LockEnglishWordBase>& c)
{
    c.Field("m_ContentText", &LockEnglishWordBase::m_ContentText);
    c.Field("m_MainContentText", &LockEnglishWordBase::m_MainContentText);
    c.Field("m_KeyWord", &LockEnglishWordBase::m_KeyWord);
    c.Field("m_IsTouchOK", &LockEnglishWordBase::m_IsTouchOK);
    c.Field("m_OkIndex", &LockEnglishWordBase::m_OkIndex);
}

void LockEnglishWordBase::RandomInit()
{
    KeyboardLock::RandomInit();
    // m_Key holds indices into m_KeyWord: if keys 0 to 2 type a, b and c, {2, 0} gives "ca". The
    // strings are appended, so m_CorrectKeys has to be empty beforehand.
    for (const int key : m_Key)
        m_CorrectKeys += m_KeyWord.at(key);
}

void LockEnglishWordBase::OpenInit()
{
    SetLine(m_CorrectKeys);
    KeyboardLock::OpenInit();
}

void LockEnglishWordBase::SetLightActive(bool active)
{
    m_ContentText->SetActive(active);
}

Outcome LockEnglishWordBase::Type(int key)
{
    if (LineLength() >= m_MaxKey)
        return Outcome::Refused;
    SetLine(m_CorrectMyKeys + m_KeyWord.at(key));
    // A right line is judged at once, a wrong one only at the limit. With an m_MaxKey of 6 and a
    // four-letter answer, the fourth right letter already returns Entered.
    return !m_IsTouchOK && (IsRight() || LineLength() == m_MaxKey) ? Outcome::Entered : Outcome::Moved;
}

void LockEnglishWordBase::Btn_Delete()
{
    // Cuts one character, not one byte or one key, so a key that types two characters takes two
    // deletes.
    if (!IsEmpty())
        SetLine(std::string(Utf8::Substring(m_CorrectMyKeys, 0, LineLength() - 1)));
}

void LockEnglishWordBase::Btn_Clear()
{
    m_CorrectMyKeys.clear();
    m_ContentText->SetText("");
}

void LockEnglishWordBase::InitText()
{
    m_ContentText->SetActive(true);
    SetLine("");
}

bool LockEnglishWordBase::IsRight() const
{
    return ToLower(m_CorrectMyKeys) == ToLower(m_CorrectKeys);
}

int LockEnglishWordBase::LineLength() const
{
    // Counted in characters, because a letter can take several bytes in UTF-8.
    return static_cast<int>(Utf8::Length(m_CorrectMyKeys));
}

void LockEnglishWordBase::SetLine(std::string line)
{
    m_CorrectMyKeys = std::move(line);
    m_ContentText->SetText(m_CorrectMyKeys);
    // The room text is optional, the lock's own is not.
    if (m_MainContentText)
        m_MainContentText->SetText(m_CorrectMyKeys);
}

} // namespace lk
