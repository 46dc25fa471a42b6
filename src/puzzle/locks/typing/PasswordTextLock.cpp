/*
 * Keys arrive as strings from methods registered by name, not as trigger numbers. Each passes
 * AcceptsTap before it may edit m_CorrectKeys, the line typed so far, and SetTyped keeps the shown
 * text equal to it. Only typing goes on to Settle; delete and clear just edit the line.
 */
#include "puzzle/locks/typing/PasswordTextLock.h"

#include "core/extensions/TextExtensions.h"
#include "engine/base/Utf8.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

void PasswordTextLock::Describe(Class<PasswordTextLock>& c)
{
    c.Field("m_Key1", &PasswordTextLock::m_Key1);
    c.Field("m_CorrectKeys", &PasswordTextLock::m_CorrectKeys);
    c.Field("m_maxKey", &PasswordTextLock::m_maxKey);
    c.Field("m_ContentText", &PasswordTextLock::m_ContentText);

    // The lambda calls the overload that takes a letter.
    c.Method("Btn_TriggerClick",
             [](PasswordTextLock& lock, const std::string& letter) { lock.Btn_TriggerClick(letter); });
    c.Method("Btn_Delete", &PasswordTextLock::Btn_Delete);
    c.Method("Btn_Clear", &PasswordTextLock::Btn_Clear);
}

void PasswordTextLock::OpenInit()
{
    // An opened lock shows the answer, m_Key1, as its line.
    m_CorrectKeys = m_Key1;
    m_ContentText->SetText(m_CorrectKeys);
    LockBase::OpenInit();
}

void PasswordTextLock::Btn_TriggerClick(const std::string& letter)
{
    if (AcceptsTap())
        Settle(Type(letter));
}

Outcome PasswordTextLock::Type(const std::string& letter)
{
    // Compares by value even if the two types differ in sign.
    if (std::cmp_greater_equal(Utf8::Length(m_CorrectKeys), m_maxKey))
        return Outcome::Refused;
    SetTyped(m_CorrectKeys + letter);
    return Outcome::Moved;
}

void PasswordTextLock::Btn_Delete()
{
    // The test for an empty line keeps the length minus one from going below zero.
    if (AcceptsTap() && !m_CorrectKeys.empty())
        SetTyped(std::string(Utf8::Substring(m_CorrectKeys, 0, Utf8::Length(m_CorrectKeys) - 1)));
}

void PasswordTextLock::Btn_Clear()
{
    if (AcceptsTap())
        SetTyped("");
}

bool PasswordTextLock::IsWon() const
{
    // An empty line never wins, and upper or lower case makes no difference.
    return !m_CorrectKeys.empty() && ToLower(m_CorrectKeys) == ToLower(m_Key1);
}

void PasswordTextLock::SetTyped(std::string text)
{
    m_CorrectKeys = std::move(text);
    m_ContentText->SetText(m_CorrectKeys);
}

} // namespace lk
