/*
 * Registers velocity and bounciness under their field names, and reports a physics change on each
 * enabling.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Physics.h"

namespace lk {

void Rigidbody2D::Describe(Class<Rigidbody2D>& c)
{
    c.Field("m_Velocity", &Rigidbody2D::m_Velocity);
    c.Field("m_Bounciness", &Rigidbody2D::m_Bounciness);
}

void Rigidbody2D::OnEnable()
{
    Physics::NoteChange();
}

} // namespace lk
