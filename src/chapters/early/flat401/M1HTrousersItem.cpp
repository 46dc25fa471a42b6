/*
 * Moves the lost thing through the maze under the finger and tells the labyrinth when it touches
 * the way out. A drag counts only while m_Grip is held.
 */
#include "chapters/early/flat401/M1HTrousersItem.h"

#include "chapters/early/flat401/M1HTrousersLabyrinth.h"
#include "engine/physics/Rigidbody2D.h"

namespace lk {

void M1HTrousersItem::Describe(Class<M1HTrousersItem>& c)
{
    c.Field("m_Trigger", &M1HTrousersItem::m_Trigger);
    c.Field("m_Controller", &M1HTrousersItem::m_Controller);
}

void M1HTrousersItem::Init()
{
    DragBase::Init();
    m_InitPos = GetNode().AnchoredPosition();
}

void M1HTrousersItem::BackToStart() const
{
    GetNode().SetAnchoredPosition(m_InitPos);
}

void M1HTrousersItem::OnBeginDrag(const PointerEvent& pointer)
{
    if (m_Grip.Take(*m_Controller))
        DragBase::OnBeginDrag(pointer);
}

void M1HTrousersItem::OnDrag(const PointerEvent& pointer)
{
    // Moved through its rigidbody, not by setting the node's position, so that the physics has a
    // part in the move. Once the maze is solved the thing stays put.
    if (m_Grip.IsHeld() && !m_Controller->IsSolved())
        m_Trigger->MovePosition(m_parent->LocalToWorld(pointer.LocalPoint(m_parent)));
}

void M1HTrousersItem::OnTriggerEnter2D(Ref<Collider2D>)
{
    m_Controller->ReachTear();
}

} // namespace lk
