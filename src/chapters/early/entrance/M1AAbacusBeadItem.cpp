/*
 * Places a rod's beads by a count: beads numbered below it stand m_Height above the places that
 * Init recorded, so Init must run before any showing.
 */
#include "chapters/early/entrance/M1AAbacusBeadItem.h"

#include "engine/tween/NodeTweens.h"

namespace lk {
namespace {

constexpr Seconds kSlideTime = 300ms;

} // namespace

void M1AAbacusBeadItem::Describe(Class<M1AAbacusBeadItem>& c)
{
    c.Field("m_MoveTrans", &M1AAbacusBeadItem::m_MoveTrans);
    c.Field("m_Height", &M1AAbacusBeadItem::m_Height);
}

void M1AAbacusBeadItem::Init(int answer)
{
    m_Key = answer;
    m_InitPosit.clear();
    for (const Ref<Node>& bead : m_MoveTrans)
        m_InitPosit.push_back(bead->AnchoredPosition());
}

void M1AAbacusBeadItem::MoveBead(int count)
{
    for (int bead = 0; bead < BeadCount(); ++bead) {
        // Finishes the bead's earlier slide at once, so that quick taps leave no bead halfway.
        tween::Complete(m_MoveTrans[bead]);
        // Expects counts to climb by one: going from 2 to 3 slides bead 2 alone, while 0 lowers
        // them all.
        if (count == 0 || bead == count - 1)
            tween::MoveAnchored(m_MoveTrans[bead], PlaceOf(bead, count), kSlideTime);
    }
}

void M1AAbacusBeadItem::Show(int count)
{
    for (int bead = 0; bead < BeadCount(); ++bead) {
        tween::Kill(m_MoveTrans[bead]);
        m_MoveTrans[bead]->SetAnchoredPosition(PlaceOf(bead, count));
    }
}

Vec2 M1AAbacusBeadItem::PlaceOf(int bead, int count) const
{
    return m_InitPosit.at(bead) + Vec2(0, bead < count ? m_Height : 0);
}

} // namespace lk
