/*
 * Turns finger drags into one-cell slides of picture tiles and keeps their places in m_MyKey,
 * which is indexed by tile and holds cells. Board builds a new TileBoard from that key and the
 * walls at each call, so the key alone decides where tiles stand. On a drag TargetOf picks a cell,
 * the board accepts or refuses it, and then the key changes, the nodes slide and Settle is called.
 * InitKey puts the nodes on the key's cells at once, without a slide.
 */
#include "chapters/late/bedrooms/M1404BSlideLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Outline.h"

#include <set>

namespace lk {
namespace {

constexpr Seconds kSlideTime = 300ms;
// How far a finger must move in one event to push a tile.
constexpr float kLeastPush = 10;
const std::string kPosterOrder = "M4MYZPosterLockm_PictureKey";

enum Way { kUp, kDown, kLeft, kRight };

} // namespace

void M1404BSlideLock::Describe(Class<M1404BSlideLock>& c)
{
    c.Field("M_BoxInfo", &M1404BSlideLock::M_BoxInfo);
    c.Field("m_PointTrans", &M1404BSlideLock::m_PointTrans);
    c.Field("m_Row", &M1404BSlideLock::m_Row);
    c.Field("m_MainTrans", &M1404BSlideLock::m_MainTrans);
    c.Field("m_PictureImage", &M1404BSlideLock::m_PictureImage);
    c.Field("m_PictureSprite", &M1404BSlideLock::m_PictureSprite);
    c.Field("m_PictureKey", &M1404BSlideLock::m_PictureKey);
    c.Field("m_CardImage", &M1404BSlideLock::m_CardImage);
}

TileBoard M1404BSlideLock::Board() const
{
    // Turns the key round from tile-to-cell into cell-to-tile: with m_MyKey {2, 0}, cells[2]
    // becomes 0, cells[0] becomes 1 and the others stay kEmpty.
    TileBoard board{std::vector<int>(m_PointTrans.size(), kEmpty), {}, kEmpty};
    for (int tile = 0; tile < std::ssize(m_MyKey); ++tile) {
        if (board.IsCell(m_MyKey[tile]))
            board.cells[m_MyKey[tile]] = tile;
    }
    // One list is added for each cell, walled in or not, so that neighbours keeps the same indices
    // as cells. With m_Row 4, cell 5 can lead to 1, 9, 4 and 6. The flags have to close the rim of
    // the tray too: left open on cell 4 would lead to 3, at the end of the row above.
    for (int cell = 0; cell < std::ssize(board.cells); ++cell) {
        std::vector<int>& ways = board.neighbours.emplace_back();
        const std::vector<bool>& open = cell < std::ssize(M_BoxInfo) ? M_BoxInfo[cell].m_CanMove : std::vector<bool>{};
        const auto isOpen = [&](Way way) { return way < std::ssize(open) && open[way]; };
        if (isOpen(kUp))
            ways.push_back(cell - m_Row);
        if (isOpen(kDown))
            ways.push_back(cell + m_Row);
        if (isOpen(kLeft))
            ways.push_back(cell - 1);
        if (isOpen(kRight))
            ways.push_back(cell + 1);
    }
    return board;
}

Vec2 M1404BSlideLock::CellPosition(int cell) const
{
    return m_PointTrans.at(cell)->AnchoredPosition();
}

bool M1404BSlideLock::IsHaveKey(int cell) const
{
    return std::ranges::count(m_MyKey, cell) > 0;
}

void M1404BSlideLock::InitOnce()
{
    m_LastMyKey.assign(m_PictureImage.size(), {});
    LockBase::InitOnce();
    UpdateButt();
}

// The pictures follow the poster's order only where the whole order is there to read.
void M1404BSlideLock::UpdateButt()
{
    const std::optional<std::vector<int>> order = GameDataMgr::GetIntArray(kPosterOrder);
    if (!order)
        return;
    const int tiles = static_cast<int>(std::min(m_PictureImage.size(), kPosterEntries.size()));
    std::vector<int> pictures;
    // All entries are checked before any picture changes, so a short order or an unknown picture
    // leaves the tiles as they were. With seven tiles the highest entry read is 8, so the order
    // needs at least nine numbers.
    for (int tile = 0; tile < tiles; ++tile) {
        const int entry = kPosterEntries[tile];
        if (entry >= std::ssize(*order) || (*order)[entry] < 0 || (*order)[entry] >= std::ssize(m_PictureSprite))
            return;
        pictures.push_back((*order)[entry]);
    }
    m_PictureKey.resize(std::max(m_PictureKey.size(), pictures.size()));
    for (int tile = 0; tile < tiles; ++tile) {
        m_PictureImage[tile]->SetSprite(m_PictureSprite[pictures[tile]]);
        if (tile < std::ssize(m_CardImage))
            m_CardImage[tile]->SetSprite(m_PictureSprite[pictures[tile]]);
        m_PictureKey[tile] = pictures[tile];
    }
}

// A saved key that puts two tiles on one cell, or one off the tray, is no board.
bool M1404BSlideLock::IsBoardKey(const Key& key) const
{
    std::set<int> cells;
    for (const int cell : key) {
        if (cell < 0 || cell >= std::ssize(m_PointTrans) || !cells.insert(cell).second)
            return false;
    }
    return key.size() == m_PictureImage.size();
}

void M1404BSlideLock::OpenInit()
{
    LockBase::OpenInit();
    m_MyKey = m_Key;
    InitKey();
}

void M1404BSlideLock::CloseInit()
{
    LockBase::CloseInit();
    // A key that is no board gives way to the last good start, or else to the solution. This has
    // to come before InitKey, whose CellPosition throws for a cell off the tray. The key chosen
    // here is also the start that LockReset goes back to.
    if (!IsBoardKey(m_MyKey))
        m_MyKey = m_InitKey && IsBoardKey(*m_InitKey) ? *m_InitKey : m_Key;
    m_InitKey = m_MyKey;
    InitKey();
}

void M1404BSlideLock::InitKey()
{
    for (int tile = 0; tile < std::ssize(m_MyKey) && tile < std::ssize(m_PictureImage); ++tile) {
        const Ref<Image> picture = m_PictureImage[tile];
        picture->SetColor(Color{});
        ShowOutline(tile, false);
        if (tile < std::ssize(m_LastMyKey))
            m_LastMyKey[tile].clear();
        picture->GetNode().SetAnchoredPosition(CellPosition(m_MyKey[tile]));
        if (tile < std::ssize(m_MainTrans))
            m_MainTrans[tile]->SetAnchoredPosition(CellPosition(m_MyKey[tile]));
    }
}

void M1404BSlideLock::LockReset()
{
    LockBase::LockReset();
    m_IsTouchChoose = false;
    SetMyKeyToInitKey();
    InitKey();
}

void M1404BSlideLock::LockOpen()
{
    if (m_IsSkip) {
        m_MyKey = m_Key;
        InitKey();
    }
    LockBase::LockOpen();
}

void M1404BSlideLock::ShowOutline(int tile, bool shown)
{
    if (const Ref<OutlineEx> outline = m_PictureImage.at(tile)->GetComponent<OutlineEx>())
        outline->SetShowOutline(shown);
}

void M1404BSlideLock::OnTilePress(int tile, bool down)
{
    if (!IsSolved())
        ShowOutline(tile, down);
}

void M1404BSlideLock::OnTileBeginDrag(int tile)
{
    ShowOutline(tile, true);
    m_IsTouchChoose = true;
}

void M1404BSlideLock::OnTileEndDrag(int tile)
{
    // Unlike OnTilePress this doesn't ask whether the lock is solved, so the outline also goes
    // when the drag that solved it ends.
    m_IsTouchChoose = false;
    ShowOutline(tile, false);
}

// Tries up, down, left and right in that order and takes the first open way that was pushed far
// enough. From cell 5 with m_Row 4, a delta of (12, 15) leads to 1 if up is open; if up is walled,
// it leads to 6 when right is open.
std::optional<int> M1404BSlideLock::TargetOf(int cell, Vec2 delta) const
{
    const std::vector<bool>& open = cell < std::ssize(M_BoxInfo) ? M_BoxInfo[cell].m_CanMove : std::vector<bool>{};
    const auto isOpen = [&](Way way) { return way < std::ssize(open) && open[way]; };
    if (delta.y >= kLeastPush && isOpen(kUp))
        return cell - m_Row;
    if (delta.y <= -kLeastPush && isOpen(kDown))
        return cell + m_Row;
    if (delta.x <= -kLeastPush && isOpen(kLeft))
        return cell - 1;
    if (delta.x >= kLeastPush && isOpen(kRight))
        return cell + 1;
    return std::nullopt;
}

// Each push moves the tile one cell; pushes that come while it slides are not counted.
void M1404BSlideLock::OnTileDrag(int tile, Vec2 delta)
{
    if (IsMoving() || !m_IsTouchChoose || IsSolved() || tile < 0 || tile >= std::ssize(m_MyKey))
        return;
    const std::optional<int> target = TargetOf(m_MyKey[tile], delta);
    TileBoard board = Board();
    if (!target || board.TryMove(TileBoard::Step{m_MyKey[tile], *target}) == Outcome::Refused)
        return;
    if (IsShowTouchNumber()) {
        // Ends the pushing for this drag: further events are ignored until OnTileBeginDrag sets
        // the flag again.
        m_IsTouchChoose = false;
        return;
    }
    ++m_TouchRestrict.m_TouchCount;
    if (!m_TriggersSound.empty())
        PlayEffect(m_TriggersSound);
    // The key changes before the slide is over, so it already holds the new cell when Settle is
    // called below.
    m_MyKey[tile] = *target;
    Move(tween::MoveAnchored(m_PictureImage.at(tile), CellPosition(*target), kSlideTime));
    if (tile < std::ssize(m_MainTrans))
        Move(tween::MoveAnchored(m_MainTrans[tile], CellPosition(*target), kSlideTime));
    Settle(Outcome::Moved);
}

} // namespace lk
