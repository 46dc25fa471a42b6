/*
 * Matches the set of open drawers against the prescriptions and hands out the medicine that fits.
 * The key holds 1 for an open drawer and 0 for a shut one, and both the close-up and the room's
 * drawers are drawn from it. Each hand-out reports back to the lock, which counts as won when no
 * medicine is left. A skip takes a path of its own through LockOpen, one medicine at a time.
 */
#include "chapters/late/flat303/M3303PRMedicalLock.h"

#include "puzzle/operations/OperationItem.h"
#include "shell/SoundManager.h"

namespace lk {

void M3303PRMedicalLock::Describe(Class<M3303PRMedicalLock>& c)
{
    c.Field("m_KeyArray", &M3303PRMedicalLock::m_KeyArray);
    c.Field("m_ShowMedicineItem", &M3303PRMedicalLock::m_ShowMedicineItem);
    c.Field("m_Drawer", &M3303PRMedicalLock::m_Drawer);
    c.Field("m_MainDrawer", &M3303PRMedicalLock::m_MainDrawer);
    c.Method("GetMedicine", &M3303PRMedicalLock::GetMedicine);
    c.Method("Btn_Medicine", &M3303PRMedicalLock::Btn_Medicine);
}

void M3303PRMedicalLock::InitOnce()
{
    m_MyKey.assign(m_Triggers.size(), 0);
    ShowDrawers();
    LockBase::InitOnce();
    m_InitKey = Key(m_MyKey.size(), 0);
}

std::optional<int> M3303PRMedicalLock::Prescribed() const
{
    for (int medicine = 0; medicine < std::ssize(m_KeyArray); ++medicine) {
        // The whole key must be equal, so one drawer too many spoils a match. If two prescriptions
        // were the same, the first would be found.
        if (m_KeyArray[medicine].Array == m_MyKey)
            return medicine;
    }
    return std::nullopt;
}

bool M3303PRMedicalLock::IsHandedOut(int medicine) const
{
    return medicine < std::ssize(m_ShowMedicineItem) && m_ShowMedicineItem[medicine]->IsComplete();
}

int M3303PRMedicalLock::Left() const
{
    int left = 0;
    for (int medicine = 0; medicine < std::ssize(m_ShowMedicineItem); ++medicine)
        left += IsHandedOut(medicine) ? 0 : 1;
    return left;
}

void M3303PRMedicalLock::ShowDrawers()
{
    for (const auto* drawers : {&m_Drawer, &m_MainDrawer}) {
        for (int drawer = 0; drawer < std::ssize(*drawers); ++drawer)
            (*drawers)[drawer]->SetActive(drawer < std::ssize(m_MyKey) && m_MyKey[drawer] != 0);
    }
}

void M3303PRMedicalLock::ShutAll()
{
    m_MyKey.assign(m_MyKey.size(), 0);
    ShowDrawers();
}

void M3303PRMedicalLock::HandOut(int medicine, bool testsItem)
{
    // IsHandedOut is false for an index past the list, so the range needs its own test before the
    // item is used.
    if (IsHandedOut(medicine) || medicine >= std::ssize(m_ShowMedicineItem))
        return;
    // The lock is judged again once the medicine is out.
    m_ShowMedicineItem[medicine]->OnPointerClick(testsItem, {this, [this] { Settle(Outcome::Moved); }});
}

Outcome M3303PRMedicalLock::Btn_TriggerClick(int drawer)
{
    if (drawer < 0 || drawer >= std::ssize(m_MyKey))
        return Outcome::Refused;
    m_MyKey[drawer] = (m_MyKey[drawer] + 1) % 2;
    ShowDrawers();
    if (const std::optional<int> medicine = Prescribed())
        HandOut(*medicine, true);
    return Outcome::Moved;
}

bool M3303PRMedicalLock::IsWon() const
{
    // With no medicines Left is 0 as well, and the lock would count as won from the start.
    return !m_ShowMedicineItem.empty() && Left() == 0;
}

void M3303PRMedicalLock::GetMedicine()
{
    SoundManager::PlayEffect("OpenDrawer");
    ShutAll();
    if (Left() > 0 && !IsSolved())
        ShowSkipReset();
}

void M3303PRMedicalLock::Btn_Medicine()
{
    ShowTop("T3_5_5");
}

void M3303PRMedicalLock::LockOpen()
{
    // Only a skip on an unsolved lock needs the steps below; a lock won by hand opens directly.
    if (!m_IsSkip || IsSolved())
        return LockBase::LockOpen();
    int medicine = 0;
    while (medicine < std::ssize(m_ShowMedicineItem) && IsHandedOut(medicine))
        ++medicine;
    if (medicine < std::ssize(m_ShowMedicineItem)) {
        if (medicine < std::ssize(m_KeyArray) && m_KeyArray[medicine].Array.size() == m_MyKey.size())
            m_MyKey = m_KeyArray[medicine].Array;
        ShowDrawers();
        // Nothing has been handed out yet at this point, so Left still counts the medicine chosen
        // above. With three to go, the first two skips see 3 and 2 and return without opening the
        // lock; the third sees 1 and falls through to open it.
        if (Left() > 1) {
            // This skip made up one medicine. The rest are the player's, or the next skip's, to make up: Skip is
            // offered again once this one is out.
            SetIsSkip(false);
            m_ShowMedicineItem[medicine]->OnPointerClick(false);
            DelayAction(1s, {this, [this] {
                                 if (Left() > 0 && !IsSolved())
                                     ShowSkipReset();
                             }});
            return;
        }
        m_ShowMedicineItem[medicine]->OnPointerClick(false);
    }
    LockBase::LockOpen();
}

void M3303PRMedicalLock::LockReset()
{
    // The drawers are shut before the base reset; medicines already handed out are not touched
    // here.
    ShutAll();
    LockBase::LockReset();
}

} // namespace lk
