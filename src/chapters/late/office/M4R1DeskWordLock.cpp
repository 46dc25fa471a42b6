/*
 * Draws a row of symbols from the lock's key and answers a tap with a line of text giving that
 * slot's number. Both read the same key, so pictures and words agree.
 */
#include "chapters/late/office/M4R1DeskWordLock.h"

#include "core/extensions/TextExtensions.h"
#include "engine/ui/graphics/Image.h"
#include "shell/LanguageMgr.h"
#include "ui/UIRoot.h"

namespace lk {

void M4R1DeskWordLock::Describe(Class<M4R1DeskWordLock>& c)
{
    c.Field("m_M4R1DeskWordInfo", &M4R1DeskWordLock::m_M4R1DeskWordInfo);
    c.Field("m_Symbol", &M4R1DeskWordLock::m_Symbol);
    c.Field("m_NameText", &M4R1DeskWordLock::m_NameText);
}

void M4R1DeskWordInfo::Describe(Class<M4R1DeskWordInfo>& c)
{
    c.Field("m_SymbolImage", &M4R1DeskWordInfo::m_SymbolImage);
}

void M4R1DeskWordLock::RandomInit()
{
    LockBase::RandomInit();
    // Slots beyond the key, and values with no sprite, keep the picture they already have.
    for (int slot = 0; slot < std::ssize(m_M4R1DeskWordInfo) && slot < std::ssize(m_Key); ++slot) {
        const int symbol = m_Key[slot];
        if (symbol >= 0 && symbol < std::ssize(m_Symbol))
            m_M4R1DeskWordInfo[slot]->SetSprite(m_Symbol[symbol]);
    }
}

Outcome M4R1DeskWordLock::Btn_TriggerClick(int index)
{
    if (index < 0 || index >= std::ssize(m_Key))
        return Outcome::Refused;
    const std::string text = LanguageMgr::GetText(m_NameText + std::to_string(index));
    // Key values count from 0 and volumes from 1, so a value of 2 is read out as 3.
    UIRoot::Instance->ShowTopWords(ReplaceAll(text, "[num]", std::to_string(m_Key[index] + 1)));
    return Outcome::Refused;
}

} // namespace lk
