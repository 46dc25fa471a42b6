/*
 * Settles one symbol of the charm for the chapter and shows it. A saved index is taken up again
 * while it still fits the symbol list; otherwise a new one is drawn and saved, so later visits
 * agree.
 */
#include "chapters/late/flat303/M3303BJossLock.h"

#include "engine/base/Random.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void M3303BJossLock::Describe(Class<M3303BJossLock>& c)
{
    c.Field("m_SymbolImage", &M3303BJossLock::m_SymbolImage);
    c.Field("m_MainSymbolImage", &M3303BJossLock::m_MainSymbolImage);
}

void M3303BJossLock::RandomInit()
{
    LockBase::RandomInit();
    const int symbols = static_cast<int>(m_SymbolImage.size());
    const std::optional<int> stored = LoadValue("m_Index");
    // A saved 5 with only four symbols fails this test and is drawn anew, rather than indexing
    // past the list.
    if (stored && *stored >= 0 && *stored < symbols) {
        m_Index = *stored;
    } else {
        m_Index = Random::Range(0, symbols);
        SaveValue("m_Index", m_Index);
    }
    for (int symbol = 0; symbol < symbols; ++symbol)
        m_SymbolImage[symbol]->GetNode().SetActive(symbol == m_Index);
    if (m_MainSymbolImage && m_Index >= 0 && m_Index < symbols)
        m_MainSymbolImage->SetAnchoredPosition(m_SymbolImage[m_Index]->GetNode().AnchoredPosition());
}

} // namespace lk
