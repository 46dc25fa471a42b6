#pragma once

#include "engine/physics/TriggerHandler.h"
#include "puzzle/locks/LockBase.h"
#include "puzzle/operations/TextureBrush.h"

namespace lk {

class AnimatorBase;
class M3VRCuttingLock;

enum class ScissorDirection {
    ScissorDirectionUp,
    ScissorDirectionDown,
    ScissorDirectionLeft,
    ScissorDirectionRight,
    ScissorDirectionRightUp,
    ScissorDirectionRightDown,
    ScissorDirectionLeftUp,
    ScissorDirectionLeftDown,
};

enum class DrawShape { Diamond, Circle };
enum class DrawType { Eraser, Draw };

// On the scissors: draws in the cut behind them as they go, and tells the lock what they touch. A collider named
// with one digit is a checkpoint of the line; anything else is off it.
class M3VRScissorLine : public Component, public TriggerHandler {
public:
    static void Describe(Class<M3VRScissorLine>& c);

    void InitTex();
    // The cut as it was before the scissors started.
    void InitDraw();
    bool IsCutting() const { return m_IsCutting; }
    void SetCutting(bool cutting) { m_IsCutting = cutting; }
    // The share of the line drawn in so far.
    float Coverage() const { return m_Brush ? m_Brush->Coverage() : 0; }

    void OnTriggerEnter2D(Ref<Collider2D> other) override;

    DrawShape m_DrawShape = DrawShape::Diamond;
    DrawType m_DrawType = DrawType::Draw;
    int m_BrushScale = 40;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Image> m_rawImage;
    Ref<M3VRCuttingLock> m_M3VRCuttingLock;
    std::optional<TextureBrush> m_Brush;
    bool m_IsCutting = false;
};

// The class photograph on the viewing room's table, with a dotted line round Xiaoman. The scissors go on in the
// direction of the last arrow pressed; pass all seven marks of the line to cut her out, and touch anything else to
// start again. The scraps between the marks fall away as the cut goes on.
class M3VRCuttingLock : public LockBase {
public:
    static constexpr int kCheckpoints = 7;

    static void Describe(Class<M3VRCuttingLock>& c);

    // The turn and the way of a move of that length.
    static float RotationOf(ScissorDirection direction);
    static Vec2 OffsetOf(ScissorDirection direction, float distance);

    void BeginGame();
    void SetMykeyForValue(int checkpoint);
    void GameOver();
    void LockOpen() override;
    void OnClose() override;

    bool IsCutting() const { return m_IsPlaying; }
    bool IsStarting() const { return m_IsFailing; }
    // The scissors are still on their way; a move ends after m_MaxDistance.
    bool AreScissorsMoving() const { return m_Movement.IsPlaying(); }
    ScissorDirection Direction() const { return m_ScissorDirection; }
    Ref<Node> Scissors() const { return m_ScissorTrans; }
    float MaxDistance() const { return static_cast<float>(m_MaxDistance); }

private:
    void InitOnce() override;
    // Opened again once cut: the photograph with its square gone, and nothing left to press.
    void OpenInit() override;
    Outcome Btn_TriggerClick(int direction) override;
    void MoveIn(ScissorDirection direction);
    void StopScissors();
    Routine StartAgain();
    void PutBack();

    Ref<Node> m_ScissorTrans;
    ScissorDirection m_ScissorDirection = ScissorDirection::ScissorDirectionRight;
    Vec2 m_ScissorInitPosit{0};
    float m_ScissorRotation = 0;
    int m_MaxDistance = 300;
    int m_Speed = 30;
    Ref<M3VRScissorLine> m_M3VRScissorLine;
    Ref<AnimatorBase> m_ScissorAnim;
    Ref<Node> m_BeginGame;
    Ref<Node> m_DirectionButton;
    Ref<Image> m_CutOut;
    std::vector<Ref<Image>> m_DebrisImage;

    Tween m_Movement;
    bool m_IsPlaying = false;
    bool m_IsFailing = false;
};

} // namespace lk
