/*
 * Keeps two rows of cards as two keys, m_MyKey above and m_MyKey2 below, and is won when both
 * equal m_Key. Cards are numbered through both rows, so taps, lookups and redraws split the number
 * at the length of m_MyKey. A tap changes the key first and then lets the card fold to it;
 * ShowCards sets the cards afresh without a fold.
 */
#include "chapters/late/ladies/M3LRLadiesLock.h"

#include "chapters/late/ladies/M3LRLadiesItem.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/wheels/LockSpriteBase.h"

namespace lk {

void M3LRLadiesLock::Describe(Class<M3LRLadiesLock>& c)
{
    c.Field("m_M3LRLadiesItem", &M3LRLadiesLock::m_M3LRLadiesItem);
    c.Field("m_IconUpSprite", &M3LRLadiesLock::m_IconUpSprite);
    c.Field("m_IconDownSprite", &M3LRLadiesLock::m_IconDownSprite);
    c.Field("m_MyKey2", &M3LRLadiesLock::m_MyKey2);
    c.Field("m_ShowImage", &M3LRLadiesLock::m_ShowImage);
    c.Field("m_LockSpriteBase", &M3LRLadiesLock::m_LockSpriteBase);
}

void M3LRLadiesLock::InitOnce()
{
    m_MaxKey = Symbols();
    // RandomInit accepts a stored lower row only if it has this length, so the size must be set
    // first.
    m_MyKey2.resize(m_MyKey.size());
    LockBase::InitOnce();
    if (IsComplete())
        m_MyKey = m_MyKey2 = m_Key;
    ShowCards();
    ShowClue();
}

void M3LRLadiesLock::RandomInit()
{
    LockBase::RandomInit();
    if (!m_IsSaveMyKey)
        return;
    const std::optional<Key> stored = GameDataMgr::GetIntArray(m_OperationName + "m_MyKey2");
    // A stored row of another length, or with a symbol outside the set, is passed over and the
    // lower row keeps its present values.
    const bool fits = stored && stored->size() == m_MyKey2.size()
                      && std::ranges::all_of(*stored, [this](int value) { return value >= 0 && value < Symbols(); });
    if (fits)
        m_MyKey2 = *stored;
}

void M3LRLadiesLock::OnOpen()
{
    // The wheel lock may have drawn its answer after this lock was set up.
    ShowClue();
    LockBase::OnOpen();
}

int M3LRLadiesLock::ValueOf(int card) const
{
    const int row = static_cast<int>(m_MyKey.size());
    // With 4 cards to a row, card 5 is entry 1 of the lower row.
    return card < row ? m_MyKey.at(card) : m_MyKey2.at(card - row);
}

void M3LRLadiesLock::ShowCards()
{
    const int row = static_cast<int>(m_MyKey.size());
    for (int card = 0; card < std::ssize(m_M3LRLadiesItem) && card < 2 * row; ++card)
        m_M3LRLadiesItem[card]->Init(ValueOf(card), card < row ? m_IconUpSprite : m_IconDownSprite);
}

void M3LRLadiesLock::ShowClue()
{
    if (!m_LockSpriteBase)
        return;
    const Key& answer = m_LockSpriteBase->m_Key;
    const auto& pictures = m_LockSpriteBase->m_Sprites;
    for (int i = 0; i < std::ssize(m_ShowImage) && i < std::ssize(answer); ++i) {
        const int picture = answer[i];
        // An answer without a picture clears its image.
        m_ShowImage[i]->SetSprite(picture >= 0 && picture < std::ssize(pictures) ? pictures[picture] : nullptr);
    }
}

Outcome M3LRLadiesLock::Btn_TriggerClick(int card)
{
    const int row = static_cast<int>(m_MyKey.size());
    // Also keeps the modulo below from dividing by zero when there are no symbols.
    if (Symbols() == 0 || card < 0 || card >= 2 * row || card >= std::ssize(m_M3LRLadiesItem))
        return Outcome::Refused;
    // A reference, so that the step is written into the row itself; with 5 symbols, 4 goes on to
    // 0.
    int& value = card < row ? m_MyKey[card] : m_MyKey2[card - row];
    value = (value + 1) % Symbols();
    Move(m_M3LRLadiesItem[card]->MoveImage(value));
    // The upper row is saved by the base, where the scene asks; the lower row always.
    SaveKey("m_MyKey2", m_MyKey2);
    return Outcome::Moved;
}

bool M3LRLadiesLock::IsWon() const
{
    return !m_Key.empty() && m_MyKey == m_Key && m_MyKey2 == m_Key;
}

void M3LRLadiesLock::LockOpen()
{
    if (m_IsSkip && !IsSolved()) {
        // A skipped lock has both rows set to the answer before the base opens it, so the cards
        // show the solution.
        m_MyKey = m_MyKey2 = m_Key;
        ShowCards();
    }
    LockBase::LockOpen();
}

void M3LRLadiesLock::LockReset()
{
    LockBase::LockReset();
    SetMyKeyToInitKey();
    // Both rows start from the same key; where that key is shorter or absent, the remaining lower
    // cards keep their values.
    if (m_InitKey)
        for (std::size_t i = 0; i < m_MyKey2.size() && i < m_InitKey->size(); ++i)
            m_MyKey2[i] = (*m_InitKey)[i];
    SaveKey("m_MyKey2", m_MyKey2);
    if (m_IsSaveMyKey)
        SaveKey("m_MyKey", m_MyKey);
    ShowCards();
}

} // namespace lk
