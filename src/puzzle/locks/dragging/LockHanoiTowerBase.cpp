#include "puzzle/locks/dragging/LockHanoiTowerBase.h"

namespace lk {

void LockHaoiTowerInfo::Describe(Class<LockHaoiTowerInfo>& c)
{
    c.Field("m_VerticalLayout", &LockHaoiTowerInfo::m_VerticalLayout);
    c.Field("m_Key", &LockHaoiTowerInfo::m_Key);
    c.Field("m_MyKey", &LockHaoiTowerInfo::m_MyKey);
}

Rect LockHaoiTowerInfo::DropZone() const
{
    constexpr Vec2 kShareOfColumn{1, 1.5f};
    return Rect::Around(m_VerticalLayout->WorldPosition(), m_VerticalLayout->WorldBounds().Size() * kShareOfColumn);
}

void LockHanoiTowerBase::Describe(Class<LockHanoiTowerBase>& c)
{
    c.Field("m_Infos", &LockHanoiTowerBase::m_Infos);
    c.Field("m_Parts", &LockHanoiTowerBase::m_Parts);
}

// The board is kept in m_MyKey as its layout, when the scene keeps it: the scene's columns are its start.
void LockHanoiTowerBase::RandomInit()
{
    m_MyKey = StartBoard().Layout(PieceCount());
    LockBase::RandomInit();
}

void LockHanoiTowerBase::OpenInit()
{
    m_Board = Goal();
    Show();
    LockBase::OpenInit();
}

void LockHanoiTowerBase::CloseInit()
{
    m_Board = TowerBoard::FromLayout(m_MyKey, std::ssize(m_Infos), PieceCount()).value_or(StartBoard());
    Show();
    LockBase::CloseInit();
}

TowerBoard LockHanoiTowerBase::StartBoard() const
{
    TowerBoard start;
    for (const LockHaoiTowerInfo& column : m_Infos) {
        std::vector<int>& stack = start.stacks.emplace_back();
        for (const Ref<HanoiTowerPart>& part : column.m_MyKey)
            stack.push_back(part->m_Key);
    }
    return start;
}

void LockHanoiTowerBase::ChargeMove(const HanoiTowerPart& part)
{
    // Where two zones overlap, the one to the right takes it.
    for (int column = static_cast<int>(m_Infos.size()) - 1; column >= 0; --column) {
        if (m_Infos[column].DropZone().Contains(part.GetNode().WorldPosition())) {
            const Outcome outcome = m_Board.TryMove({part.m_ColIndex, column});
            m_MyKey = m_Board.Layout(PieceCount());
            PlayEffect("Put");
            Show();
            return Settle(outcome);
        }
    }
}

TowerBoard LockHanoiTowerBase::Goal() const
{
    TowerBoard goal;
    for (const LockHaoiTowerInfo& column : m_Infos)
        goal.stacks.push_back(column.m_Key);
    return goal;
}

void LockHanoiTowerBase::Show()
{
    for (int column = 0; column < std::ssize(m_Infos); ++column) {
        const std::vector<int>& stack = m_Board.stacks.at(column);
        // Any piece may be gripped: the top one of its column goes with the finger.
        for (const int piece : stack)
            m_Parts.at(piece)->PutOnTop(m_Infos[column].m_VerticalLayout, column, !IsSolved());
    }
}

} // namespace lk
