#pragma once

#include "puzzle/locks/LockPiece.h"
#include "scene/DragBase.h"

namespace lk {

class Image;
class LayoutElement;
class LockHanoiTowerBase;

// A piece of a LockHanoiTowerBase. It leaves its column's layout for as long as it is dragged.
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

    Ref<LockHanoiTowerBase> m_Lock;
    Ref<LayoutElement> m_LayoutElement;
    Ref<Image> m_Trigger;
    LockPiece m_Grip;
};

} // namespace lk
