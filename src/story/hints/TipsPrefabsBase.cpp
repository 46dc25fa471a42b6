/*
 * Loads a lock's stored answer into m_Key and lets the derived display draw it through TipsInit.
 */
#include "story/hints/TipsPrefabsBase.h"

#include "core/Log.h"
#include "data/records/GameDataMgr.h"

namespace lk {

void TipsPrefabsBase::Describe(Class<TipsPrefabsBase>& c)
{
    c.Field("m_OperationName", &TipsPrefabsBase::m_OperationName);
    c.Field("m_KeyName", &TipsPrefabsBase::m_KeyName);
}

void TipsPrefabsBase::InitAll(Ref<Node> root)
{
    for (const Ref<TipsPrefabsBase>& display : root->GetComponentsInChildren<TipsPrefabsBase>(Search::IncludeInactive))
        display->Init();
}

void TipsPrefabsBase::Init()
{
    // Falls back on a single number stored under the same name, so a stored 3 becomes {3}.
    m_Key = GameDataMgr::GetIntArray(KeyName(), {GameDataMgr::GetInt(KeyName())});
    // A single negative number says that there is nothing to show.
    if (m_Key.size() != 1 || m_Key.front() >= 0)
        TipsInit();
}

// Derived displays draw here; by then m_Key is loaded.
void TipsPrefabsBase::TipsInit()
{
    Log::i("==TipsInit");
}

std::optional<int> TipsPrefabsBase::KeyAt(std::size_t position) const
{
    // Lets a display ask for any position without checking the key's length first.
    return position < m_Key.size() ? std::optional(m_Key[position]) : std::nullopt;
}

} // namespace lk
