/*
 * Registers the fields of a rotation record for reflection; each key repeats its member's exact
 * spelling, m_RotaionTime included.
 */
#include "scene/records/RotationObject.h"

namespace lk::records {

void RotationObject::Describe(Class<RotationObject>& c)
{
    c.Field("m_RotationObject", &RotationObject::m_RotationObject);
    c.Field("m_RotationV3", &RotationObject::m_RotationV3);
    c.Field("m_RotaionTime", &RotationObject::m_RotaionTime);
    c.Field("m_RotateMode", &RotationObject::m_RotateMode);
}

} // namespace lk::records
