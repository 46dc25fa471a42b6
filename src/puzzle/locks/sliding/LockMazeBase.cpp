/*
 * Walks a marker through a maze, one step for each press of a direction. The board decides whether
 * a step is open, and m_NowIndex and the marker's place then change together. Some locks first
 * need an item from the bag, and a saved flag remembers that it was placed.
 */
#include "puzzle/locks/sliding/LockMazeBase.h"

#include "core/extensions/UiExtensions.h"
#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/controls/Button.h"
#include "story/bag/Bag.h"

namespace lk {
namespace {

constexpr Seconds kStepTime = 100ms;
constexpr Seconds kFadeTime = 1s;
constexpr const char* kPlacedFlag = "SetItem";

} // namespace

void LockMazeBase::Describe(Class<LockMazeBase>& c)
{
    c.Field("m_ItemImage", &LockMazeBase::m_ItemImage);
    c.Field("m_MazeInfos", &LockMazeBase::m_MazeInfos);
    c.Field("m_ColDount", &LockMazeBase::m_ColDount);
    c.Field("m_initIndex", &LockMazeBase::m_initIndex);
    c.Field("m_FinishIndex", &LockMazeBase::m_FinishIndex);
    c.Field("m_RegionPos", &LockMazeBase::m_RegionPos);
    c.Field("m_OffsetDis", &LockMazeBase::m_OffsetDis);
    c.Field("m_NeedToSet", &LockMazeBase::m_NeedToSet);
    c.Field("m_SetTrigger", &LockMazeBase::m_SetTrigger);
    c.Field("m_SetItemName", &LockMazeBase::m_SetItemName, IdKind::Item);
}

void LockMazeBase::OpenInit()
{
    ShowPlacedMarker();
    JumpTo(m_FinishIndex);
    LockBase::OpenInit();
}

void LockMazeBase::CloseInit()
{
    // The item button is wired only while the item is missing. Once it has been placed, the marker
    // is shown at once; a lock that needs no item skips both.
    if (AwaitsItem())
        m_SetTrigger->GetComponent<Button>()->onClick.Add({this, &LockMazeBase::Btn_SetItem});
    else if (m_NeedToSet)
        ShowPlacedMarker();
    JumpTo(m_initIndex);
    LockBase::CloseInit();
}

Outcome LockMazeBase::Btn_TriggerClick(int direction)
{
    MazeBoard board = Board();
    if (board.TryMove(direction) == Outcome::Refused)
        return Outcome::Refused;
    m_NowIndex = board.now;
    // A glide still under way is finished first, so that quick presses do not leave two tweens
    // pulling at the marker.
    tween::Complete(&m_ItemImage->GetNode());
    Move(tween::MoveAnchored(m_ItemImage, PositionOf(m_NowIndex), kStepTime));
    GameDataMgr::SaveInt(m_OperationName + "Pos", m_NowIndex);
    return Outcome::Moved;
}

void LockMazeBase::Btn_SetItem()
{
    if (!Bag()->ItemIsSelect(m_SetItemName))
        return;
    // This flag is what AwaitsItem reads, so the item is not asked for again the next time.
    GameDataMgr::SaveDo(m_OperationName + kPlacedFlag);
    Bag()->UseItem(true);
    Extension::Show(m_ItemImage, kFadeTime);
    m_SetTrigger->SetRaycastTarget(false);
}

void LockMazeBase::LockReset()
{
    // Only the marker goes back; an item already placed stays placed.
    JumpTo(m_initIndex);
}

bool LockMazeBase::AwaitsItem() const
{
    return m_NeedToSet && !GameDataMgr::IsDo(m_OperationName + kPlacedFlag);
}

void LockMazeBase::ShowPlacedMarker()
{
    // A lock that needs no item may have no trigger for it, and OpenInit comes here for those too.
    if (m_SetTrigger)
        m_SetTrigger->SetRaycastTarget(false);
    Extension::Visiable(m_ItemImage);
}

void LockMazeBase::JumpTo(int cell)
{
    m_NowIndex = cell;
    m_ItemImage->GetNode().SetAnchoredPosition(PositionOf(cell));
}

Vec2 LockMazeBase::PositionOf(int cell) const
{
    return m_RegionPos + Board().grid.CellOf(cell).Offset(m_OffsetDis);
}

} // namespace lk
