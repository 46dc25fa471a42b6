/*
 * Registers by name the fields of the two restriction records. The running m_TouchCount is not
 * among them, so it starts at 0 in each new record.
 */
#include "puzzle/locks/LockRecords.h"

namespace lk {

void TouchNumberRestriction::Describe(Class<TouchNumberRestriction>& c)
{
    c.Field("m_RestrictionName", &TouchNumberRestriction::m_RestrictionName);
    c.Field("m_TouchMaxCount", &TouchNumberRestriction::m_TouchMaxCount);
    c.Field("m_RestrictionChat", &TouchNumberRestriction::m_RestrictionChat);
}

void CompleteRestrict::Describe(Class<CompleteRestrict>& c)
{
    c.Field("m_RestrictionName", &CompleteRestrict::m_RestrictionName);
    c.Field("m_RestrictionChat", &CompleteRestrict::m_RestrictionChat);
}

} // namespace lk
