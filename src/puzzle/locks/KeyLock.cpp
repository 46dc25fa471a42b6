/*
 * Keeps the picture in step with the key: wherever the key is set as a whole, it is set first and
 * drawn after.
 */
#include "puzzle/locks/KeyLock.h"

namespace lk {

void KeyLock::OpenInit()
{
    m_MyKey = m_Key;
    Show(m_MyKey);
    LockBase::OpenInit();
}

void KeyLock::CloseInit()
{
    Show(m_MyKey);
    LockBase::CloseInit();
}

void KeyLock::LockOpen()
{
    if (m_IsSkip) {
        m_MyKey = m_Key;
        Show(m_MyKey);
    }
    LockBase::LockOpen();
}

void KeyLock::LockReset()
{
    LockBase::LockReset();
    SetMyKeyToInitKey();
    Show(m_MyKey);
}

} // namespace lk
