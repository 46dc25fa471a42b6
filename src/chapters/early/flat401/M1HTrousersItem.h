#pragma once

#include "engine/physics/TriggerHandler.h"
#include "puzzle/locks/LockPiece.h"
#include "scene/DragBase.h"

namespace lk {

class M1HTrousersLabyrinth;
class Rigidbody2D;

// What is lost in the lining of the trousers. It follows the finger as far as the seams let it.
class M1HTrousersItem : public DragBase, public TriggerHandler {
public:
    static void Describe(Class<M1HTrousersItem>& c);

    void Init() override;
    void BackToStart() const;

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& /*pointer*/) override { m_Grip.Drop(); }
    // The way out is the maze's only trigger.
    void OnTriggerEnter2D(Ref<Collider2D> other) override;

private:
    Ref<Rigidbody2D> m_Trigger;
    Ref<M1HTrousersLabyrinth> m_Controller;
    Vec2 m_InitPos{0};
    LockPiece m_Grip;
};

} // namespace lk
