/*
 * Lets knots be dragged about with ropes stretched between them, and wins once the ropes are
 * untangled. A knot passes its drag to M4RopeLock, which moves the node and redraws the ropes'
 * sprites, while each rope fits itself between its two knots in LateUpdate. The positions of the
 * knot nodes are themselves the state of play: Board reads them back whenever crossings are to be
 * found.
 */
#include "chapters/late/rooftop/M4RopeLock.h"

#include "engine/base/Random.h"
#include "engine/ui/graphics/Image.h"

#include <numbers>

namespace lk {

// The knot

void M4RopeItem::Describe(Class<M4RopeItem>& c)
{
    c.Field("m_Index", &M4RopeItem::m_Index);
    c.Field("m_TargetPos", &M4RopeItem::m_TargetPos);
    c.Field("m_MaxPos", &M4RopeItem::m_MaxPos);
    c.Field("m_MinPos", &M4RopeItem::m_MinPos);
    c.Field("m_Lock", &M4RopeItem::m_Lock);
    c.Field("m_IsMove", &M4RopeItem::m_IsMove);
}

void M4RopeItem::Init(Ref<M4RopeLock> lock, int index)
{
    m_Lock = lock;
    m_Index = index;
}

void M4RopeItem::OnBeginDrag(const PointerEvent&)
{
    // The grip is tried last, so a fixed knot or one without a lock never takes it. Later steps go
    // by the grip alone.
    if (m_IsMove && m_Lock && m_Grip.Take(*m_Lock))
        m_Lock->DragBegin(*this);
}

void M4RopeItem::OnDrag(const PointerEvent& event)
{
    if (m_Grip.IsHeld())
        m_Lock->DragMove(*this, event.delta);
}

void M4RopeItem::OnEndDrag(const PointerEvent&)
{
    if (m_Grip.Drop())
        m_Lock->DragEnd(*this);
}

// A drag has no end when the pop closes under the finger.
void M4RopeItem::OnDisable()
{
    // Only the grip is given back; the board is not judged.
    m_Grip.Drop();
}

// The rope

void M4RopeDrawLine::Describe(Class<M4RopeDrawLine>& c)
{
    c.Field("lineWidth", &M4RopeDrawLine::lineWidth);
    c.Field("Point1", &M4RopeDrawLine::Point1);
    c.Field("Point2", &M4RopeDrawLine::Point2);
}

void M4RopeDrawLine::Start()
{
    Line = &GetNode();
    // With the pivot in the middle of the left edge, the position sets one end of the rope, and
    // the width and angle carry the other end to Point2.
    Line->SetPivot({0, 0.5f});
    Line->SetLocalScale(Vec3(1));
    if (const Ref<Image> image = GetComponent<Image>())
        image->SetRaycastTarget(false);
}

void M4RopeDrawLine::LateUpdate()
{
    if (!Point1 || !Point2 || !Line)
        return;
    // Knots at (10, 20) and (40, 60) give a way of (30, 40): a rope 50 long, turned by about 53
    // degrees. The rope and both knots must measure from the same origin for this to fit.
    const Vec2 from = Point1->AnchoredPosition();
    const Vec2 way = Point2->AnchoredPosition() - from;
    Line->SetAnchoredPosition(from);
    Line->SetSizeDelta({glm::length(way), lineWidth});
    Line->SetAngle(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

// The lock

void M4RopeLock::Describe(Class<M4RopeLock>& c)
{
    c.Field("m_TriggerRect", &M4RopeLock::m_TriggerRect);
    c.Field("TypeLine", &M4RopeLock::TypeLine);
    c.Field("m_Sprite", &M4RopeLock::m_Sprite);
    c.Field("m_InitPoint", &M4RopeLock::m_InitPoint);
    c.Field("m_CompleteTrans", &M4RopeLock::m_CompleteTrans);
}

// Knot i is m_TriggerRect[i], and a rope is a pair of such indices. Both its ends must be in that
// list, for a failed find gives an index one past the last knot.
RopeTangle M4RopeLock::Board() const
{
    RopeTangle board;
    for (const Ref<Node>& knot : m_TriggerRect)
        board.knots.push_back(knot->AnchoredPosition());
    for (const Ref<Image>& rope : TypeLine) {
        const Ref<M4RopeDrawLine> line = rope->GetComponent<M4RopeDrawLine>();
        const auto indexOf = [&](Ref<Node> knot) {
            return static_cast<int>(std::ranges::find(m_TriggerRect, knot) - m_TriggerRect.begin());
        };
        board.ropes.emplace_back(indexOf(line->Point1), indexOf(line->Point2));
    }
    return board;
}

Vec2 M4RopeLock::SolvedPlace(int knot) const
{
    return m_CompleteTrans.at(knot)->AnchoredPosition();
}

// The arrangement is drawn once and kept; a stored number out of range is drawn again.
void M4RopeLock::RandomInit()
{
    LockBase::RandomInit();
    const int arrangements = static_cast<int>(RopeTangle::kArrangements.size());
    const std::optional<int> stored = LoadValue("m_RandomIndex");
    if (stored && *stored >= 0 && *stored < arrangements) {
        m_RandomIndex = *stored;
    } else {
        m_RandomIndex = Random::Range(0, arrangements);
        SaveValue("m_RandomIndex", m_RandomIndex);
    }
    // Each entry is the start point for that knot: an order beginning 2, 0 puts knot 0 at
    // m_InitPoint[2] and knot 1 at m_InitPoint[0]. It replaces whatever key the base has set.
    const auto& order = RopeTangle::kArrangements[m_RandomIndex];
    m_MyKey.assign(order.begin(), order.end());
}

void M4RopeLock::CloseInit()
{
    LockBase::CloseInit();
    for (int knot = 0; knot < std::ssize(m_TriggerRect); ++knot) {
        if (const Ref<M4RopeItem> item = m_TriggerRect[knot]->GetComponent<M4RopeItem>())
            item->Init(this, knot);
    }
    PlaceAtStart();
}

// A board that was untangled before shows its pegs where they untangle it.
void M4RopeLock::OpenInit()
{
    LockBase::OpenInit();
    PlaceSolved();
}

void M4RopeLock::PlaceSolved()
{
    for (int knot = 0; knot < std::ssize(m_TriggerRect) && knot < std::ssize(m_CompleteTrans); ++knot)
        m_TriggerRect[knot]->SetAnchoredPosition(SolvedPlace(knot));
    TypeImage();
}

void M4RopeLock::PlaceAtStart()
{
    for (int knot = 0; knot < std::ssize(m_TriggerRect) && knot < std::ssize(m_MyKey); ++knot) {
        const int place = m_MyKey[knot];
        if (place >= 0 && place < std::ssize(m_InitPoint))
            m_TriggerRect[knot]->SetAnchoredPosition(m_InitPoint[place]->AnchoredPosition());
    }
    TypeImage();
}

void M4RopeLock::TypeImage()
{
    const std::vector<bool> crossed = Board().Crossed();
    // Holds 1 for a crossed rope and 0 for a free one. The same numbers pick the sprite, so the
    // free look must come first in m_Sprite.
    Type1Key.assign(crossed.begin(), crossed.end());
    for (int rope = 0; rope < std::ssize(TypeLine) && rope < std::ssize(crossed); ++rope) {
        const std::size_t look = crossed[rope] ? 1 : 0;
        if (look < m_Sprite.size())
            TypeLine[rope]->SetSprite(m_Sprite[look]);
    }
}

bool M4RopeLock::IsWon() const
{
    // A lock without knots has nothing to cross, and must not count as won.
    return !m_TriggerRect.empty() && Board().IsUntangled();
}

void M4RopeLock::DragBegin(M4RopeItem& knot)
{
    m_DragItemTrans = &knot.GetNode();
    m_DragItemTrans->SetAsLastSibling();
}

void M4RopeLock::DragMove(M4RopeItem& knot, Vec2 delta)
{
    Node& node = knot.GetNode();
    // Each axis is held to its own limits: x at 95 moved by 10 under a limit of 100 stops at 100.
    // The next delta adds to that 100, so overshoot is forgotten.
    node.SetAnchoredPosition(glm::clamp(node.AnchoredPosition() + delta, knot.m_MinPos, knot.m_MaxPos));
    TypeImage();
}

// Only the end of a drag is judged.
void M4RopeLock::DragEnd(M4RopeItem&)
{
    m_DragItemTrans = nullptr;
    Settle(Outcome::Moved);
}

void M4RopeLock::LockOpen()
{
    // Only a skip moves the knots; a board untangled by hand keeps the player's own arrangement.
    if (m_IsSkip)
        PlaceSolved();
    LockBase::LockOpen();
}

void M4RopeLock::LockReset()
{
    // Drags never write to m_MyKey, so this restores the same tangle and draws no new one.
    PlaceAtStart();
}

} // namespace lk
