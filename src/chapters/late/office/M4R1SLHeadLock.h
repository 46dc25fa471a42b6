#pragma once

#include "chapters/late/KnotSwing.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

class CanvasGroup;
class Image;
class OperationItem;

// Inside the office cupboard, holding its doors shut while the grown-ups come in from the search. A pointer swings to
// and fro across a dial; stop it on the red mark to tie one more knot of the lace round the handles, or miss and
// they all come loose. Three knots in a row hold, and she hears what the grown-ups decided that night.
class M4R1SLHeadLock : public LockBase {
public:
    enum class SwingDir { NONE = 0, RIGHT = 1, LEFT = 2 };

    static void Describe(Class<M4R1SLHeadLock>& c);

    void OnOpen() override;
    void LockOpen() override;

    void OpenKnotmaniaWindow();
    void CloseScissorWindow();
    void OnClickPointer();
    void ShowString(int index);

    const KnotSwing& Swing() const { return m_Swing; }
    bool IsSwinging() const { return m_SwingDir != SwingDir::NONE; }

protected:
    void InitOnce() override;
    void OpenInit() override;
    Outcome Btn_TriggerClick(int index) override;
    bool IsWon() const override { return m_Swing.knots >= KnotSwing::kKnots; }

private:
    void Update() override;
    void PointUpdate();
    void DrawMark();
    Routine Overheard();

    Ref<Node> m_KnotmaniaWindow;
    SwingDir m_SwingDir = SwingDir::NONE;
    int m_CurrIndex = 0;
    Ref<Node> m_CircleAngleTrans;
    int m_Excursion = 5;
    Ref<Node> m_PointerImage;
    int m_MaxAngle = 60;
    std::vector<int> m_Speed{100, 150, 180, 80, 70};
    std::vector<Ref<Image>> m_StringImage;
    Ref<OperationItem> m_BeginGame;

    KnotSwing m_Swing;
};

} // namespace lk
