#pragma once

#include "chapters/late/rules/Steelyard.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

class OperationItem;

// A brass weight of the steelyard, which a tap hangs in the pan.
class M3403RWeighItem : public Component {
public:
    static void Describe(Class<M3403RWeighItem>& c);

    Ref<Image> m_WeightImage;
    int m_Weight = 0;
};

// The doctor's steelyard in 403. Arrows slide the counterweight from notch to notch, and hung from the second rope
// the beam reads ten more; the beam tips towards the heavier side. Brass weights in the pan show how it reads. With the
// pan empty and a herb selected in the bag, Weigh weighs out the dose of that herb whose weight the beam reads. The
// lock is done once every dose has been weighed out.
class M3403RWeighLock : public LockBase {
public:
    static void Describe(Class<M3403RWeighLock>& c);

    Steelyard Board() const;
    int Notches() const { return m_MaxKey; }
    // The reading at which the dose is weighed out.
    int ReadingOf(int medicine) const { return m_Key.at(medicine); }
    int Medicines() const { return static_cast<int>(m_ChineseMedicine.size()); }
    bool IsWeighedOut(int medicine) const;
    Ref<OperationItem> Medicine(int medicine) const { return m_ChineseMedicine.at(medicine); }
    bool IsBusy() const { return m_IsAction; }
    bool IsOnSecondRope() const { return m_IsOverturn; }
    int InPan() const { return m_ScaleWeighCount; }

    void Btn_Weighbeam(int direction);
    void BtnLiftingRope(int rope);
    void ClearWeight();
    void UpdateBalance();

    void LockOpen() override;

private:
    void InitOnce() override;
    Outcome Btn_TriggerClick(int weight) override;
    bool IsWon() const override;
    void EmptyPan();
    void Weigh();
    Routine WeighOut(int medicine);
    void SayNotThis() const;

    std::vector<Ref<M3403RWeighItem>> m_M3403RWeighItem;
    std::vector<Vec2> m_InitWeighPoit;
    Ref<Node> m_InitWeightParent;
    Ref<Node> m_WeightParent;
    std::vector<Ref<Node>> m_ScaleWeighPoit;
    int m_ScaleWeigh = 0;
    int m_ScaleWeighCount = 0;
    Ref<Node> m_MoveTrans;
    Vec2 m_InitMovePosit{0};
    float m_Distance = 0;
    Ref<Node> m_RotateTrans;
    Ref<Node> m_ScaleRotateTrans;
    Ref<Node> m_WeightTrans;
    bool m_IsOverturn = false;
    std::vector<Ref<Image>> m_LiftingRopeUp;
    std::vector<Ref<Image>> m_LiftingRopeDown;
    std::vector<Ref<Node>> m_LiftingRopeButton;
    std::vector<Ref<OperationItem>> m_ChineseMedicine;
    std::vector<Ref<Image>> m_WeightMedicineImage;
    bool m_IsAction = false;
};

} // namespace lk
