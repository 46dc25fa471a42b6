#pragma once

#include "chapters/early/TwoHalves.h"
#include "puzzle/locks/BagPopBase.h"

namespace lk {

class OperationItem;

// The sugar painter's table, wider than the view: the painting of the block on its left half, and on its right the
// wheel of the twelve signs, which a coin spins. Where its pointer stops is drawn once, when the street is first
// entered, so the money box that reads it never depends on whether the wheel was spun first.
class M2SISugarTableLock : public BagPopBase {
public:
    static void Describe(Class<M2SISugarTableLock>& c);

    void Init(std::span<const std::string> itemNames = {}) override;
    void OnClose() override;

    void Btn_OpenLeft();
    void Btn_OpenRight();
    // 0 turns to the right half, 1 to the left.
    void Btn_MovePage(int page);
    void DoRotate();
    void BtnPointer();

    // The sector, 0 to 11, at which the pointer stops.
    int m_SugarIndex = -1;
    bool m_IsRight = false;
    Ref<Node> m_moveTrans;
    // The pointer of the wheel as the street shows it, which follows the close-up's.
    Ref<Node> m_MainMoveTrans;
    Ref<OperationItem> m_UseSugar;

    static constexpr float kPageX = 294;

private:
    TwoHalves Halves();
    float StopAngle() const;

    std::vector<Ref<Node>> m_MoveObject;
    Ref<Node> m_BackdropTrans;
    float m_StartAngle = 0;
    float m_MainStartAngle = 0;
    bool m_IsPaging = false;
    bool m_IsInit = false;
};

} // namespace lk
