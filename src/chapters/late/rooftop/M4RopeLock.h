#pragma once

#include "chapters/late/RopeTangle.h"
#include "core/extensions/CustomArrays.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/LockPiece.h"

namespace lk {

class Image;
class M4RopeLock;
struct Sprite;

// A knot of M4RopeLock, which the player drags.
class M4RopeItem : public Component, public DragHandler {
public:
    static void Describe(Class<M4RopeItem>& c);

    void Init(Ref<M4RopeLock> lock, int index);
    int GetIndex() const { return m_Index; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;

    Vec2 m_MaxPos{240, 200};
    Vec2 m_MinPos{-240, -200};
    bool m_IsMove = true;

private:
    int m_Index = 0;
    Vec2 m_TargetPos{0};
    Ref<M4RopeLock> m_Lock;
    LockPiece m_Grip;
};

// Stretches a rope's picture from one knot to another, each frame.
class M4RopeDrawLine : public Component {
public:
    static void Describe(Class<M4RopeDrawLine>& c);

    float lineWidth = 15;
    Ref<Node> Point1;
    Ref<Node> Point2;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Node> Line;
};

// Ten knots joined by ropes, tangled. Drag the knots until no rope crosses another; a rope that crosses is drawn taut
// and red. The knots start in one of four ways, drawn once and kept under m_RandomIndex.
class M4RopeLock : public LockBase {
public:
    static void Describe(Class<M4RopeLock>& c);

    RopeTangle Board() const;
    Vec2 SolvedPlace(int knot) const;
    Ref<Node> Knot(int knot) const { return m_TriggerRect.at(knot); }

    void DragBegin(M4RopeItem& knot);
    void DragMove(M4RopeItem& knot, Vec2 delta);
    void DragEnd(M4RopeItem& knot);

    void LockOpen() override;
    void LockReset() override;

protected:
    void RandomInit() override;
    void OpenInit() override;
    void CloseInit() override;
    bool IsWon() const override;

private:
    void PlaceAtStart();
    void PlaceSolved();
    void TypeImage();

    Ref<Node> m_DragItemTrans;
    std::vector<Ref<Node>> m_TriggerRect;
    std::vector<Ref<Image>> TypeLine;
    std::vector<std::shared_ptr<Sprite>> m_Sprite;
    std::vector<int> Type1Key;
    std::vector<Ref<Node>> m_InitPoint;
    int m_RandomIndex = -1;
    std::vector<Ref<Node>> m_CompleteTrans;
};

} // namespace lk
