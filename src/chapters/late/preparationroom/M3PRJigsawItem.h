#pragma once

#include "puzzle/locks/LockPiece.h"
#include "scene/DragBase.h"

namespace lk {

class Image;
class M3PRJigsawShadow;

// A coloured part of the shadow puppet, dragged onto the body. Dropped near enough to its place it snaps there and
// stays; where it lies is not kept.
class M3PRJigsawItem : public DragBase {
public:
    static void Describe(Class<M3PRJigsawItem>& c);

    void M3PRJigsawItemInit(Ref<M3PRJigsawShadow> controller);
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    // Snaps it if it lies near enough to its place.
    void ChargeCorrect();
    // Puts it in its place at once.
    void SkipGame();

    bool IsPlaced() const { return m_Complete; }
    Vec2 Place() const { return m_KeyPos; }

private:
    void Fix();

    Ref<Image> m_Trigger;
    Ref<M3PRJigsawShadow> m_Controller;
    Vec2 m_KeyPos{0};
    float m_MistakeValue = 10;
    bool m_Complete = false;
    bool m_IsLastLayer = false;
    LockPiece m_Grip;
};

} // namespace lk
