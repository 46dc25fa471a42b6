#pragma once

#include "puzzle/locks/LockPiece.h"
#include "scene/DragBase.h"

namespace lk {

class Image;
class LayoutElement;
class LockHanoiTowerBase;

// A piece of a LockHanoiTowerBase. It leaves its column's layout for as long as it is dragged. Only the top piece of
// a column moves: a drag that starts lower down carries the top one, as a hand lifts off what lies on what it grips.
class HanoiTowerPart : public DragBase {
public:
    static void Describe(Class<HanoiTowerPart>& c);

    void Init() override;
    void PutOnTop(Ref<Node> layout, int column, bool canBeTaken);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    int m_ColIndex = 0;
    int m_Key = 0;

private:
    void OnDisable() override;
    // The top piece of this one's column, when it is another.
    Ref<HanoiTowerPart> PieceOnTop() const;

    Ref<LockHanoiTowerBase> m_Lock;
    Ref<LayoutElement> m_LayoutElement;
    Ref<Image> m_Trigger;
    LockPiece m_Grip;
    // The piece that the drag under way carries, when it began on another.
    Ref<HanoiTowerPart> m_Carried;
};

} // namespace lk
