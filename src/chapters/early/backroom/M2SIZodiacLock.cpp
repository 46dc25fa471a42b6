/*
 * Settles the answer once and keeps it under the lock's own name, then leaves the wheels
 * themselves to the base class. ZodiacWheels both derives the answer and judges the wheels.
 */
#include "chapters/early/backroom/M2SIZodiacLock.h"

#include "chapters/early/rules/ZodiacWheels.h"
#include "data/records/GameDataMgr.h"

namespace lk {
namespace {

constexpr std::string_view kSectorKey = "M2SISugarTableLockm_SugarIndex";

} // namespace

void M2SIZodiacLock::Describe(Class<M2SIZodiacLock>& c)
{
    c.Field("m_ZodiacIndex", &M2SIZodiacLock::m_ZodiacIndex);
}

void M2SIZodiacLock::RandomInit()
{
    SetKeyValue();
    LockSpriteBase::RandomInit();
}

void M2SIZodiacLock::SetKeyValue()
{
    const int signs = static_cast<int>(m_Sprites.size());
    const std::optional<Key> saved = GameDataMgr::GetIntArray(m_OperationName + "m_Key");
    const auto isSign = [signs](int value) { return value >= 0 && value < signs; };
    // A saved answer is used only with one value for each trigger and each value a sprite's index,
    // 0 to 11 for twelve sprites. Anything else is derived anew and saved over it.
    if (saved && saved->size() == m_Triggers.size() && std::ranges::all_of(*saved, isSign)) {
        m_Key = *saved;
        return;
    }
    // With nothing saved by the painter's wheel, sector 0 is taken.
    m_SugarIndex = GameDataMgr::GetInt(kSectorKey, 0);
    std::vector<std::vector<int>> groups;
    for (const CustomArrays& group : m_ZodiacIndex)
        groups.push_back(group.Array);
    m_Key = ZodiacWheels::KeyFor(m_SugarIndex, groups, signs);
    SaveKey("m_Key", m_Key);
}

bool M2SIZodiacLock::IsWon() const
{
    return ZodiacWheels{.signs = static_cast<int>(m_Sprites.size()), .key = m_Key, .wheels = m_MyKey}.IsSolved();
}

} // namespace lk
