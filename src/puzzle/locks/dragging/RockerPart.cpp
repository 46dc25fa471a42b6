/*
 * Lets a finger pull a knob one cell at a time over a grid and tells the lock which cell it went
 * to. SetCell changes the cell indexes, the resting place and the drag limits together, and
 * GlideToCell then brings the node to that place. Touches go off when a drag begins and come back
 * through Rest once the glide has landed.
 */
#include "puzzle/locks/dragging/RockerPart.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/dragging/LockRockerBase.h"

namespace lk {
namespace {

constexpr double kLeastShareOfCell = 0.15;
constexpr float kCellsPerSecond = 2;

} // namespace

void RockerPart::Describe(Class<RockerPart>& c)
{
    c.Field("m_Lock", &RockerPart::m_Lock);
    c.Field("m_RowCount", &RockerPart::m_RowCount);
    c.Field("m_ColCount", &RockerPart::m_ColCount);
    c.Field("m_OffsetDis", &RockerPart::m_OffsetDis);
    c.Field("m_NowRowIndex", &RockerPart::m_NowRowIndex);
    c.Field("m_NowColIndex", &RockerPart::m_NowColIndex);
}

void RockerPart::Init()
{
    DragBase::Init();
    m_Trigger = GetComponent<Image>();
    m_MinMoveDis = static_cast<float>(m_OffsetDis * kLeastShareOfCell);
    m_MoveSpeed = m_OffsetDis * kCellsPerSecond;
    // The start has to be stored before ResetRocker runs, because SetCell measures the place of a
    // cell from it.
    m_DefaultPos = m_trans->AnchoredPosition();
    m_DefaultColIndex = m_NowColIndex;
    m_DefaultRowIndex = m_NowRowIndex;
    ResetRocker();
}

void RockerPart::ResetRocker()
{
    SetCell({m_DefaultColIndex, m_DefaultRowIndex});
    m_trans->SetAnchoredPosition(m_RegionPos);
    Rest();
}

void RockerPart::Rest()
{
    // The state is read when this runs, so a glide that lands after the unlock leaves the knob
    // untouchable.
    m_Trigger->SetRaycastTarget(!m_Lock->IsSolved());
}

void RockerPart::OnBeginDrag(const PointerEvent& pointer)
{
    if (!m_Grip.Take(*m_Lock))
        return;
    DragBase::OnBeginDrag(pointer);
    m_Trigger->SetRaycastTarget(false);
}

void RockerPart::OnDrag(const PointerEvent& pointer)
{
    if (!m_Grip.IsHeld())
        return;
    DragBase::OnDrag(pointer);
    const Vec2 distance = glm::abs(m_NowPos - m_RegionPos);
    if (std::max(distance.x, distance.y) > m_MinMoveDis) {
        // Past the threshold, 15 for cells of 100, the shorter axis is held: a distance of 40 by
        // 20 keeps y at the resting place.
        const int heldAxis = distance.x > distance.y ? 1 : 0;
        m_NowPos[heldAxis] = m_RegionPos[heldAxis];
        m_trans->SetAnchoredPosition(m_NowPos);
    }
}

void RockerPart::OnEndDrag(const PointerEvent&)
{
    if (!m_Grip.Drop())
        return;
    const Vec2 drag = m_trans->AnchoredPosition() - m_RegionPos;
    if (std::max(std::abs(drag.x), std::abs(drag.y)) < m_MinMoveDis) {
        GlideToCell();
        return;
    }
    // The cell changes first, so that both the number sent and the glide belong to the new one.
    SetCell(NowCell() + Grid::StepOf(drag));
    m_Lock->AddMyKey(NumberOf(NowCell()), GlideToCell());
}

// A drag has no end when the pop closes under the finger.
void RockerPart::OnDisable()
{
    // The cell has not changed yet, so the glide leads back to it and no move is counted.
    if (m_Grip.Drop())
        GlideToCell();
}

void RockerPart::SetCell(Cell cell)
{
    m_NowColIndex = cell.x;
    m_NowRowIndex = cell.y;
    m_RegionPos = m_DefaultPos + (cell - Cell{m_DefaultColIndex, m_DefaultRowIndex}).Offset(Vec2(m_OffsetDis));
    CalculateMinMax();
}

void RockerPart::CalculateMinMax()
{
    const auto room = [this](Cell step) { return Gate().Contains(NowCell() + step) ? m_OffsetDis : 0; };
    m_Min = m_RegionPos - Vec2(room(Grid::kLeft), room(Grid::kDown));
    m_Max = m_RegionPos + Vec2(room(Grid::kRight), room(Grid::kUp));
}

Tween RockerPart::GlideToCell()
{
    // The pace is constant: at 200 a second, the last 30 of a cell take 0.15 seconds.
    const Seconds time(glm::distance(GetNode().AnchoredPosition(), m_RegionPos) / m_MoveSpeed);
    return tween::MoveAnchored(&GetNode(), m_RegionPos, time).OnComplete({this, &RockerPart::Rest});
}

} // namespace lk
