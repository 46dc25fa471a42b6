/*
 * Lets a piece change parent between the board and the magnet while its cell number is kept apart
 * from its place on screen.
 */
#include "chapters/early/bathhouse/M2BMagnetNahlockItem.h"

#include "engine/tween/NodeTweens.h"

namespace lk {

void M2BMagnetNahlockItem::Init(int cell, Vec2 position, Vec2 solved)
{
    m_Index = m_InitIndex = cell;
    m_InitPosition = position;
    m_InitParent = GetNode().Parent();
    m_TerminusPosit = solved;
    GetNode().SetAnchoredPosition(position);
}

void M2BMagnetNahlockItem::ItemReset()
{
    tween::Kill(Ref<Node>(&GetNode()));
    // The parent goes back first, because an anchored position is measured within the parent.
    GetNode().SetParent(m_InitParent);
    GetNode().SetAnchoredPosition(m_InitPosition);
    m_Index = m_InitIndex;
}

// The cell number is left as it was.
void M2BMagnetNahlockItem::SetComplete()
{
    tween::Kill(Ref<Node>(&GetNode()));
    GetNode().SetParent(m_InitParent);
    GetNode().SetAnchoredPosition(m_TerminusPosit);
}

void M2BNahlockMoveItem::ItemReset()
{
    m_ItemList.clear();
    M2BMagnetNahlockItem::ItemReset();
}

void M2BNahlockMoveItem::Stick(Ref<M2BMagnetNahlockItem> piece)
{
    // Keeping the world pose stops the piece from jumping as its parent changes.
    piece->GetNode().SetParent(Ref<Node>(&GetNode()), KeepPose::World);
    m_ItemList.push_back(piece);
}

} // namespace lk
