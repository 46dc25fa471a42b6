#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Image;
class OperationItem;

// The sugar man's stove. Maltose and sugar go into the pot first; then a bubble of hot sugar wanders up and down a
// straw, and the breath under it rises while the button is held and sinks when it is let go. While the bubble lies
// wholly inside the breath the bar fills, and otherwise it drains; a full bar blows one figure. Three open the lock.
//
// Nothing of the game is kept: it starts again from the first figure whenever the room is entered.
class M2LSSugarFiguresLock : public LockBase {
public:
    enum class MarkerDirection { MarkerDirectionUp, MarkerDirectionDown };

    static void Describe(Class<M2LSSugarFiguresLock>& c);

    void LockOpen() override;

    void Btn_Down();
    void Btn_Up();
    void Btn_TouchPot();

    // The bubble lies wholly inside the breath.
    bool IsContain() const;
    bool IsPotFull() const;

    Ref<Node> m_MarkerTrans;
    Ref<Node> m_SlidingBlock;
    Ref<Image> m_ProgressBar;
    int m_Level = 0;
    bool m_IsButtonTouch = false;

protected:
    void InitOnce() override;
    bool IsWon() const override { return m_Level > 2; }

private:
    void Update() override;
    void MarkerMove(float delta);
    void TouchButtonMove(float delta);
    void MarkerRun(float delta);
    void ProgressBarRun(float delta);
    void NextFigure();
    float LevelValue(const std::vector<float>& values) const;
    void DrawTurnTime();

    std::vector<float> m_MarkerSpeed;
    std::vector<float> m_SlidingSpeed;
    std::vector<float> m_TurnTimeMin;
    std::vector<float> m_TurnTimeMax;
    std::vector<float> m_ProgressBarMultiple;
    float m_InitY = 346;
    std::vector<Ref<Image>> m_SugarImage;
    std::vector<Ref<OperationItem>> m_PotItem;
    Vec2 tmpvector{0};
    float m_ProgressBarUpSpeed = 0.25f;

    MarkerDirection m_MarkerDirection = MarkerDirection::MarkerDirectionUp;
    MarkerDirection m_LastMarkerDirection = MarkerDirection::MarkerDirectionUp;
    int m_EqualDirectionCount = 0;
    bool m_IsMarkerMove = false;
    float m_MarkerRuanTimes = 0;
    bool m_IsOne = false;
    float m_MarkerMoveTimes = 0;
    float m_ProgressBarDownSpeed = 0;
    bool m_IsCom = false;
};

} // namespace lk
