#include "puzzle/locks/dragging/LockRockerBase.h"

namespace lk {

void LockRockerBase::Describe(Class<LockRockerBase>& c)
{
    c.Field("m_Rocker", &LockRockerBase::m_Rocker);
    c.Field("m_Key1", &LockRockerBase::m_Key1);
}

void LockRockerBase::InitOnce()
{
    LockBase::InitOnce();
    m_Rocker->Init();
}

void LockRockerBase::AddMyKey(int cell, const Tween& glide)
{
    m_MyKey1 += std::to_string(cell);
    m_Glide = glide;
    Settle(m_MyKey1.size() < m_Key.size() ? Outcome::Moved : Outcome::Entered);
}

// The knob goes back to its start once it has landed.
void LockRockerBase::OnWrongAnswer()
{
    m_MyKey1.clear();
    m_Glide.OnComplete({m_Rocker, [rocker = m_Rocker] { rocker->ResetRocker(); }});
}

} // namespace lk
