#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "puzzle/locks/LockPiece.h"

namespace lk {

class M1404BSlideLock;

// The handle on a tile of M1404BSlideLock: it hands the finger on to the lock.
class M1404BSlideItem : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static void Describe(Class<M1404BSlideItem>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;

    int m_Index = 0;
    Ref<M1404BSlideLock> m_Lock;

private:
    LockPiece m_Grip;
};

} // namespace lk
