#pragma once

#include "core/extensions/CustomArrays.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

class OperationItem;

// The medicine cabinet of 303's pharmacy. A tap opens or shuts a drawer; whenever the open drawers are those of a
// prescription, its medicine is made up and handed out. The lock opens once every medicine has been. A skip makes up
// one medicine at a time.
class M3303PRMedicalLock : public LockBase {
public:
    static void Describe(Class<M3303PRMedicalLock>& c);

    // The medicine whose prescription the open drawers are, if any.
    std::optional<int> Prescribed() const;
    bool IsHandedOut(int medicine) const;
    const std::vector<CustomArrays>& Prescriptions() const { return m_KeyArray; }
    // A skip that has made up one medicine leaves the mark cleared.
    bool IsSkipping() const { return m_IsSkip; }

    // Shuts every drawer, as the hand takes the medicine out.
    void GetMedicine();
    void Btn_Medicine();

private:
    void InitOnce() override;
    Outcome Btn_TriggerClick(int drawer) override;
    bool IsWon() const override;
    void LockOpen() override;
    void LockReset() override;

    void ShowDrawers();
    void ShutAll();
    void HandOut(int medicine, bool testsItem);
    int Left() const;

    std::vector<CustomArrays> m_KeyArray;
    std::vector<Ref<OperationItem>> m_ShowMedicineItem;
    std::vector<Ref<Node>> m_Drawer;
    std::vector<Ref<Node>> m_MainDrawer;
};

} // namespace lk
