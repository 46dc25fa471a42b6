/*
 * Runs a sliding-block puzzle whose blocks carry words, and colours those words as a clue. Items
 * pass their touches to the lock, whose DragMove asks the board for a step and then moves the
 * item's cell and node to match. The board, the items' cells and the nodes must agree, so PlaceAll
 * resets them together. The colours come from m_LightKey and a shuffled cell order per column,
 * both kept in the game data. UpdateLantern copies the blocks onto the room's own lanterns by cell
 * number.
 */
#include "chapters/late/mortuary/M4MLanternLock.h"

#include "chapters/late/LanternColours.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/operations/OperationItem.h"
#include "ui/SetTextId.h"

namespace lk {
namespace {

constexpr Seconds kSlideTime = 500ms;
// Measured against the delta of a single drag event, not the whole way since the press, so a very
// slow finger moves nothing.
constexpr float kDragStep = 5;
// A move type that is neither of these two lets a block go both ways.
constexpr int kSideways = 1;
constexpr int kUpAndDown = 2;
// The block whose top lantern is the one that hangs only once it is found.
constexpr int kHungBlock = 2;
constexpr int kMostFruit = 4;

void Write(const Ref<SetTextId>& word, const std::string& textId)
{
    if (!word)
        return;
    word->textId = textId;
    word->RestText();
}

} // namespace

void M4MLanternItem::Describe(Class<M4MLanternItem>& c)
{
    c.Field("m_PosX", &M4MLanternItem::m_PosX);
    c.Field("m_PosY", &M4MLanternItem::m_PosY);
    c.Field("m_SizeX", &M4MLanternItem::m_SizeX);
    c.Field("m_SizeY", &M4MLanternItem::m_SizeY);
    c.Field("m_MoveType", &M4MLanternItem::m_MoveType);
    c.Field("m_Lock", &M4MLanternItem::m_Lock);
    c.Field("m_CompletePosX", &M4MLanternItem::m_CompletePosX);
    c.Field("m_CompletePosY", &M4MLanternItem::m_CompletePosY);
    c.Field("m_IsOtherComplete", &M4MLanternItem::m_IsOtherComplete);
    c.Field("m_CompleteOtherPosX", &M4MLanternItem::m_CompleteOtherPosX);
    c.Field("m_CompleteOtherPosY", &M4MLanternItem::m_CompleteOtherPosY);
    c.Field("m_WordIndex", &M4MLanternItem::m_WordIndex);
    c.Field("m_Words", &M4MLanternItem::m_Words);
}

bool M4MLanternItem::IsComplete() const
{
    // The second goal counts only where m_IsOtherComplete is set; PlaceAll puts a solved block on
    // the first.
    return (m_PosX == m_CompletePosX && m_PosY == m_CompletePosY)
           || (m_IsOtherComplete && m_PosX == m_CompleteOtherPosX && m_PosY == m_CompleteOtherPosY);
}

void M4MLanternItem::OnPointerDown(const PointerEvent&)
{
    if (Input::TouchCount() <= 1 && m_Lock && !m_Lock->IsSolved())
        m_Lock->ShowOutline(*this, true);
}

void M4MLanternItem::OnPointerUp(const PointerEvent&)
{
    if (m_Lock)
        m_Lock->ShowOutline(*this, false);
}

void M4MLanternItem::OnBeginDrag(const PointerEvent&)
{
    if (m_Lock && Input::TouchCount() <= 1)
        m_Grip.Take(*m_Lock);
}

void M4MLanternItem::OnDrag(const PointerEvent& event)
{
    // A held grip implies that m_Lock was set when the drag began, so it is used here without a
    // test.
    if (m_Grip.IsHeld() && Input::TouchCount() <= 1)
        m_Lock->DragMove(*this, event.delta);
}

void M4MLanternItem::OnEndDrag(const PointerEvent&)
{
    m_Grip.Drop();
    if (m_Lock)
        m_Lock->ShowOutline(*this, false);
}

// A drag has no end when the pop closes under the finger.
void M4MLanternItem::OnDisable()
{
    m_Grip.Drop();
}

void M4MLanternLock::Describe(Class<M4MLanternLock>& c)
{
    c.Field("m_SizeX", &M4MLanternLock::m_SizeX);
    c.Field("m_SizeY", &M4MLanternLock::m_SizeY);
    c.Field("m_GridSizeX", &M4MLanternLock::m_GridSizeX);
    c.Field("m_ExcursionPoint", &M4MLanternLock::m_ExcursionPoint);
    c.Field("m_AllItems", &M4MLanternLock::m_AllItems);
    c.Field("m_LightColor", &M4MLanternLock::m_LightColor);
    c.Field("m_MainLantern", &M4MLanternLock::m_MainLantern);
    c.Field("m_MainWordImage", &M4MLanternLock::m_MainWordImage);
    c.Field("m_WordText", &M4MLanternLock::m_WordText);
    c.Field("m_UseLantern", &M4MLanternLock::m_UseLantern);
    c.Field("m_LightSource", &M4MLanternLock::m_LightSource);
    c.Method("ShowLightColor", &M4MLanternLock::ShowLightColor);
    c.Method("ShowWordImage", &M4MLanternLock::ShowWordImage);
    c.Method("UpdateLantern", &M4MLanternLock::UpdateLantern);
}

void M4MLanternLock::InitOnce()
{
    for (const Ref<M4MLanternItem>& item : m_AllItems) {
        // PlaceAll(false) returns the blocks to these cells, so they must be noted before anything
        // is placed.
        item->m_initPosX = item->m_PosX;
        item->m_initPosY = item->m_PosY;
        // Words and their indices are paired by position, and the shorter list ends the loop.
        for (int cell = 0; cell < std::ssize(item->m_Words) && cell < std::ssize(item->m_WordIndex); ++cell)
            Write(item->m_Words[cell], m_WordText + std::to_string(item->m_WordIndex[cell]));
    }
    LockBase::InitOnce();
    UpdateLantern();
}

// The lanterns start where they hung when the room was first seen; the order in which each column's words are
// counted is drawn once for good.
void M4MLanternLock::RandomInit()
{
    LockBase::RandomInit();
    PlaceAll(false);
    // The plates of the altar may not have been seen yet: their counts are drawn here then, and the plates find them.
    m_LightKey = GameDataMgr::GetIntArray(m_LightSource, {});
    if (m_LightKey.size() < kClueColumns) {
        m_LightKey = GetRandom(kClueColumns, kMostFruit + 1);
        GameDataMgr::SaveIntArray(m_LightSource, m_LightKey);
    }
    for (int column = 0; column < kClueColumns; ++column) {
        const std::string key = m_OperationName + "SortKey" + std::to_string(column);
        std::vector<int> order = GameDataMgr::GetIntArray(key, {});
        // A stored order is kept only if it has four entries, each in this column and in the top
        // four rows; otherwise a new one is drawn and saved.
        const auto isOfColumn = [&](int cell) { return cell >= 0 && cell % m_SizeX == column && cell / m_SizeX < 4; };
        if (order.size() != 4 || !std::ranges::all_of(order, isOfColumn)) {
            // Cells are numbered row by row: on a board 5 wide, column 2 has cells 2, 7, 12 and
            // 17.
            order = {column, column + m_SizeX, column + 2 * m_SizeX, column + 3 * m_SizeX};
            // Fisher-Yates from the back: place 3 swaps with one of 0 to 3, place 2 with one of 0
            // to 2, place 1 with 0 or 1.
            for (int i = 3; i > 0; --i)
                std::swap(order[i], order[Random::Range(0, i + 1)]);
            GameDataMgr::SaveIntArray(key, order);
        }
        std::ranges::copy(order, m_LightIndexArray[column].begin());
    }
}

void M4MLanternLock::OpenInit()
{
    LockBase::OpenInit();
    PlaceAll(true);
    ShowLightColor();
}

int M4MLanternLock::IndexOf(const M4MLanternItem& item) const
{
    // Compares addresses, since two items may hold equal values; an item outside the list gives
    // -1, which DragMove turns away.
    const auto found =
        std::ranges::find_if(m_AllItems, [&](const Ref<M4MLanternItem>& each) { return &*each == &item; });
    return found == m_AllItems.end() ? -1 : static_cast<int>(found - m_AllItems.begin());
}

Vec2 M4MLanternLock::PlaceOf(const M4MLanternItem& item, int column, int row) const
{
    // Adds half of the extra cells to reach the block's middle: with cells of 100 and no offset, a
    // block 2 wide in column 1 lies at 100 + 50 = 150.
    const float x = m_GridSizeX * static_cast<float>(column) + m_ExcursionPoint.x
                    + (item.m_SizeX >= 2 ? m_GridSizeX * static_cast<float>(item.m_SizeX - 1) / 2 : 0);
    // Rows count downwards while y grows upwards, hence the minus signs: a block 3 tall in row 1
    // lies at -100 - 100 = -200.
    const float y = m_ExcursionPoint.y - m_GridSizeX * static_cast<float>(row)
                    - (item.m_SizeY >= 2 ? m_GridSizeX * static_cast<float>(item.m_SizeY - 1) / 2 : 0);
    return {x, y};
}

void M4MLanternLock::SetCheckBoard()
{
    std::vector<SlidingBlock> blocks;
    // Blocks go in by the order of m_AllItems, because DragMove hands the board an index into that
    // list.
    for (const Ref<M4MLanternItem>& item : m_AllItems)
        blocks.push_back({{item->m_PosX, item->m_PosY},
                          {item->m_SizeX, item->m_SizeY},
                          item->m_MoveType != kUpAndDown,
                          item->m_MoveType != kSideways});
    m_Board = SlidingBoard(Grid{m_SizeX, m_SizeY}, std::move(blocks));
}

void M4MLanternLock::PlaceAll(bool atGoal)
{
    for (const Ref<M4MLanternItem>& item : m_AllItems) {
        item->m_PosX = atGoal ? item->m_CompletePosX : item->m_initPosX;
        item->m_PosY = atGoal ? item->m_CompletePosY : item->m_initPosY;
        // A slide still running would pull the block away from the place set next.
        tween::Kill(Ref<Node>(&item->GetNode()));
        item->GetNode().SetAnchoredPosition(PlaceOf(*item, item->m_PosX, item->m_PosY));
    }
    // Comes last, since the board is built from the cells just written.
    SetCheckBoard();
}

// Up, down, left or right, the first that the finger's move asks for and the block may make.
void M4MLanternLock::DragMove(M4MLanternItem& item, Vec2 delta)
{
    const int block = IndexOf(item);
    // Drags are dropped while a slide runs, so a long drag carries the block one cell at a time.
    if (block < 0 || IsMoving() || IsSolved())
        return;
    std::optional<Cell> step;
    // Vertical goes first: a delta of (6, 7) asks for up. If the block's type or the board's edge
    // rules that out, the sideways tests follow; a neighbour in the way is found only by TryMove,
    // and then no other direction is tried.
    if (delta.y >= kDragStep && item.m_MoveType != kSideways && item.m_PosY > 0)
        step = Grid::kUp;
    else if (delta.y <= -kDragStep && item.m_MoveType != kSideways && item.m_PosY + item.m_SizeY < m_SizeY)
        step = Grid::kDown;
    else if (delta.x <= -kDragStep && item.m_MoveType != kUpAndDown && item.m_PosX > 0)
        step = Grid::kLeft;
    else if (delta.x >= kDragStep && item.m_MoveType != kUpAndDown && item.m_PosX + item.m_SizeX < m_SizeX)
        step = Grid::kRight;
    if (!step || m_Board.TryMove({block, *step}) == Outcome::Refused)
        return;
    // Changed only after the board has accepted the step, so that the item's cell and the board
    // stay alike.
    item.m_PosX += step->x;
    item.m_PosY += step->y;
    Move(tween::MoveAnchored(Ref<Node>(&item.GetNode()), PlaceOf(item, item.m_PosX, item.m_PosY), kSlideTime));
    PlayEffect("Put");
    Settle(Outcome::Moved);
}

void M4MLanternLock::ShowOutline(M4MLanternItem& item, bool shown)
{
    if (const Ref<OutlineEx> outline = item.GetComponent<OutlineEx>())
        outline->SetShowOutline(shown && !IsSolved());
}

bool M4MLanternLock::IsWon() const
{
    // The empty case is tested because all_of holds for an empty list, which would count as won.
    return !m_AllItems.empty()
           && std::ranges::all_of(m_AllItems, [](const Ref<M4MLanternItem>& item) { return item->IsComplete(); });
}

// The room shows the lanterns where the blocks stand, all but the one still to be hung.
void M4MLanternLock::UpdateLantern()
{
    // All are hidden first, because a block that has moved leaves cells behind that no other block
    // may cover.
    for (const Ref<Image>& lantern : m_MainLantern)
        lantern->GetNode().SetActive(false);
    for (const Ref<SetTextId>& word : m_MainWordImage)
        word->GetNode().SetActive(false);
    // Without a hanging operation the lantern counts as not hung.
    const bool isHung = m_UseLantern && m_UseLantern->IsComplete();
    for (int block = 0; block < std::ssize(m_AllItems); ++block) {
        const M4MLanternItem& item = *m_AllItems[block];
        for (int j = 0; j < item.m_SizeX; ++j) {
            for (int k = 0; k < item.m_SizeY; ++k) {
                // Leaves out the block's whole top row, words included.
                if (block == kHungBlock && k == 0 && !isHung)
                    continue;
                // On a board 5 wide, a block at column 1, row 2 has its second column's top cell
                // at 1 + 1 + 5 * 2 = 12.
                const int cell = item.m_PosX + j + m_SizeX * (item.m_PosY + k);
                if (cell >= 0 && cell < std::ssize(m_MainLantern))
                    m_MainLantern[cell]->GetNode().SetActive(true);
                // A block's words run down each column before going to the next: in a block 3
                // tall, j = 1 and k = 2 give word 5. ColourWord must count the same way.
                const int word = j * item.m_SizeY + k;
                if (cell >= 0 && cell < std::ssize(m_MainWordImage) && word < std::ssize(item.m_WordIndex)) {
                    m_MainWordImage[cell]->GetNode().SetActive(true);
                    Write(m_MainWordImage[cell], m_WordText + std::to_string(item.m_WordIndex[word]));
                }
            }
        }
    }
}

std::vector<int> M4MLanternLock::ClueColours() const
{
    return LanternColours::Colour(m_LightKey, m_LightIndexArray, m_SizeX, m_SizeY);
}

// The word on a cell, in the pop and in the room, takes one of the two colours.
void M4MLanternLock::ColourWord(int cell, int colour)
{
    if (colour < 0 || colour >= std::ssize(m_LightColor))
        return;
    const Color tint = m_LightColor[colour];
    for (const Ref<M4MLanternItem>& item : m_AllItems) {
        // Undoes the cell numbering of UpdateLantern: on a board 5 wide, cell 12 is column 2, row
        // 2, which for a block at column 1, row 2 gives j = 1 and k = 0. An offset outside the
        // block's size means that another block may cover the cell.
        const int j = cell % m_SizeX - item->m_PosX;
        const int k = cell / m_SizeX - item->m_PosY;
        if (j < 0 || k < 0 || j >= item->m_SizeX || k >= item->m_SizeY)
            continue;
        const int word = j * item->m_SizeY + k;
        if (word < std::ssize(item->m_Words))
            if (const Ref<Text> text = item->m_Words[word]->GetComponent<Text>())
                text->SetColor(tint);
    }
    // The room's words don't move with the blocks, so the cell number finds them directly.
    if (cell >= 0 && cell < std::ssize(m_MainWordImage))
        if (const Ref<Text> text = m_MainWordImage[cell]->GetComponent<Text>())
            text->SetColor(tint);
}

// Nothing is coloured until the altar's plates have drawn their counts.
void M4MLanternLock::ShowLightColor()
{
    if (m_LightKey.size() < kClueColumns)
        return;
    const std::vector<int> colours = ClueColours();
    for (int column = 0; column < kClueColumns; ++column) {
        // Only cells listed in the column orders are coloured, which keeps the clue to the top
        // four rows.
        for (const int cell : m_LightIndexArray[column])
            if (cell >= 0 && cell < std::ssize(colours))
                ColourWord(cell, colours[cell]);
    }
}

void M4MLanternLock::ShowWordImage(int index)
{
    if (m_LightKey.size() < kClueColumns || index < 0 || index >= kClueColumns)
        return;
    const std::vector<int> colours = ClueColours();
    // Starts at the column's top cell and goes down a row at a time by adding the board's width.
    for (int cell = index; cell < std::ssize(m_MainWordImage); cell += m_SizeX) {
        if (cell / m_SizeX < 4 && cell < std::ssize(colours))
            ColourWord(cell, colours[cell]);
    }
}

void M4MLanternLock::LockOpen()
{
    if (IsSolved())
        return;
    // A skipped puzzle is laid out at its goal before the base opens it.
    if (m_IsSkip)
        PlaceAll(true);
    LockBase::LockOpen();
    // Asked again because the base decides whether the lock opens; the colours follow only if it
    // did.
    if (IsSolved())
        ShowLightColor();
}

void M4MLanternLock::LockReset()
{
    LockBase::LockReset();
    // Puts the cells, the nodes and the board back to the noted start.
    PlaceAll(false);
}

void M4MLanternLock::OnClose()
{
    // Moves made in the pop reach the room's lanterns here; the colours come after, on the words
    // this has just laid out.
    UpdateLantern();
    if (IsComplete())
        ShowLightColor();
    LockBase::OnClose();
}

} // namespace lk
