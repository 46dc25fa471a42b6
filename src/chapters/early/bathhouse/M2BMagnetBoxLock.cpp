/*
 * Keeps the board as cell numbers and moves the nodes to match. A drag becomes a direction,
 * Btn_TriggerClick checks that the magnet and all it carries can go that way, and Step slides
 * them, updates the cells, lets new pieces stick and sets the lights. Loose pieces are in
 * m_MapOtherList and stuck ones in the magnet's own list; a piece moves from the first to the
 * second and comes back only with a reset. The layout and the magnet's start are drawn once and
 * saved.
 */
#include "chapters/early/bathhouse/M2BMagnetBoxLock.h"

#include "chapters/early/bathhouse/M2BMagnetNahlockItem.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>

namespace lk {
namespace {

constexpr std::size_t kLightOff = 0;
constexpr std::size_t kLightOn = 1;

} // namespace

void M2BMagnetBoxLock::Describe(Class<M2BMagnetBoxLock>& c)
{
    c.Field("m_MapTrans", &M2BMagnetBoxLock::m_MapTrans);
    c.Field("m_OtherItem", &M2BMagnetBoxLock::m_OtherItem);
    c.Field("m_Item", &M2BMagnetBoxLock::m_Item);
    c.Field("m_OtherKey", &M2BMagnetBoxLock::m_OtherKey);
    c.Field("m_ItemKey", &M2BMagnetBoxLock::m_ItemKey);
    c.Field("m_KeyIndex", &M2BMagnetBoxLock::m_KeyIndex);
    c.Field("m_BreakOtherKeyIndex", &M2BMagnetBoxLock::m_BreakOtherKeyIndex);
    c.Field("m_BreakKeyIndex", &M2BMagnetBoxLock::m_BreakKeyIndex);
    c.Field("m_KeyImage", &M2BMagnetBoxLock::m_KeyImage);
    c.Field("m_LightSprite", &M2BMagnetBoxLock::m_LightSprite);
}

// Cells are numbered row by row from the top left. Cell 7 has 1 above, 13 below, 6 to the left and
// 8 to the right; cell 5 ends the first row, so it has nothing to its right, although cell 6
// exists.
int M2BMagnetBoxLock::Neighbour(int cell, int direction)
{
    switch (direction) {
    case Up:
        return cell >= m_LIST ? cell - m_LIST : -1;
    case Down:
        return cell < m_LIST * (m_ROW - 1) ? cell + m_LIST : -1;
    case Left:
        return cell % m_LIST > 0 ? cell - 1 : -1;
    case Right:
        return cell % m_LIST < m_LIST - 1 ? cell + 1 : -1;
    default:
        return -1;
    }
}

const std::vector<int>& M2BMagnetBoxLock::Layout(const std::vector<CustomArrays>& perLayout) const
{
    return perLayout.at(m_ChooseIndex).Array;
}

Vec2 M2BMagnetBoxLock::CellPosition(int cell) const
{
    return m_MapTrans.at(cell)->AnchoredPosition();
}

void M2BMagnetBoxLock::RandomInit()
{
    const int layouts = static_cast<int>(m_KeyIndex.size());
    const std::optional<int> saved = LoadValue("m_ChooseIndex");
    // A saved layout is used only while it is in range. An empty optional equals no number, so the
    // test below saves a fresh draw and leaves a good saved value alone.
    m_ChooseIndex = saved && *saved >= 0 && *saved < layouts ? *saved : Random::Range(0, layouts);
    if (m_ChooseIndex != saved)
        SaveValue("m_ChooseIndex", m_ChooseIndex);

    const std::vector<int>& starts = Layout(m_ItemKey);
    // The start is an index into the chosen layout's own list, so the layout has to be settled
    // before it.
    const std::optional<int> option = LoadValue("randomIndex");
    const int start = option && *option >= 0 && *option < std::ssize(starts)
                          ? *option
                          : Random::Range(0, static_cast<int>(starts.size()));
    if (start != option)
        SaveValue("randomIndex", start);

    // Every piece begins loose, even one that lies next to the magnet, since Attach first runs at
    // the end of a step.
    m_MapOtherList.clear();
    const std::vector<int>& pieces = Layout(m_OtherKey);
    const std::vector<int>& solved = Layout(m_BreakOtherKeyIndex);
    for (std::size_t piece = 0; piece < m_OtherItem.size() && piece < pieces.size(); ++piece) {
        m_OtherItem[piece]->Init(pieces[piece], CellPosition(pieces[piece]), CellPosition(solved.at(piece)));
        m_MapOtherList.push_back(m_OtherItem[piece]);
    }
    m_Item->Init(starts.at(start), CellPosition(starts.at(start)), CellPosition(m_BreakKeyIndex.at(m_ChooseIndex)));

    // A light lies outside the board beside a target on its edge, and on the cell itself inside.
    const std::vector<int>& targets = Targets();
    for (std::size_t light = 0; light < m_KeyImage.size() && light < targets.size(); ++light) {
        const int cell = targets[light];
        Vec2 offset{0};
        // The top and bottom rows are tested before the sides, so the light of corner cell 5 lies
        // above the board and not to its right.
        if (cell < m_LIST)
            offset = {0, kLightOutside};
        else if (cell >= m_LIST * (m_ROW - 1))
            offset = {0, -kLightOutside};
        else if (cell % m_LIST == 0)
            offset = {-kLightOutside, 0};
        else if (cell % m_LIST == m_LIST - 1)
            offset = {kLightOutside, 0};
        m_KeyImage[light]->GetNode().SetAnchoredPosition(CellPosition(cell) + offset);
    }
    LockBase::RandomInit();
}

void M2BMagnetBoxLock::CloseInit()
{
    RefreshLights();
    LockBase::CloseInit();
}

const std::vector<int>& M2BMagnetBoxLock::Targets() const
{
    return Layout(m_KeyIndex);
}

int M2BMagnetBoxLock::MagnetCell() const
{
    return m_Item->GetIndex();
}

std::vector<int> M2BMagnetBoxLock::StuckCells() const
{
    std::vector<int> cells;
    for (const Ref<M2BMagnetNahlockItem>& piece : m_Item->Stuck())
        cells.push_back(piece->GetIndex());
    return cells;
}

std::vector<int> M2BMagnetBoxLock::LooseCells() const
{
    std::vector<int> cells;
    for (const Ref<M2BMagnetNahlockItem>& piece : m_MapOtherList)
        cells.push_back(piece->GetIndex());
    return cells;
}

void M2BMagnetBoxLock::OnBeginDrag(const PointerEvent& event)
{
    startPosition = m_LastPointer = event.position;
}

// Horizontal comes first; after each step the swipe is measured again from where the pointer stands.
void M2BMagnetBoxLock::OnDrag(const PointerEvent& event)
{
    // The pointer is noted even while a step runs, because Step starts the next swipe from it.
    m_LastPointer = event.position;
    if (m_IsMove)
        return;
    const Vec2 moved = event.position - startPosition;
    int direction = -1;
    if (moved.x <= -kSwipe)
        direction = Left;
    else if (moved.x >= kSwipe)
        direction = Right;
    else if (moved.y >= kSwipe)
        direction = Up;
    else if (moved.y <= -kSwipe)
        direction = Down;
    if (direction < 0)
        return;
    // The start moves on even if the step is then refused, so pushing against an edge takes
    // another full swipe for each try.
    startPosition = event.position;
    if (AcceptsDrag())
        Settle(Btn_TriggerClick(direction));
}

Outcome M2BMagnetBoxLock::Btn_TriggerClick(int direction)
{
    if (IsSolved() || m_IsMove || Neighbour(MagnetCell(), direction) < 0)
        return Outcome::Refused;
    // One stuck piece at the edge holds back the whole group: with the magnet on 7 and a piece on
    // 6, Left is refused although the magnet itself has room.
    if (std::ranges::any_of(m_Item->Stuck(), [direction](const Ref<M2BMagnetNahlockItem>& piece) {
            return Neighbour(piece->GetIndex(), direction) < 0;
        }))
        return Outcome::Refused;
    Move(Step(direction));
    return Outcome::Moved;
}

Routine M2BMagnetBoxLock::Step(int direction)
{
    m_IsMove = true;
    const int next = Neighbour(MagnetCell(), direction);
    // Only the magnet's node is moved; stuck pieces are its children and ride along. The cell
    // numbers stay the old ones until the slide is over, and m_IsMove keeps other steps out
    // meanwhile.
    co_await tween::MoveAnchored(Ref<Node>(&m_Item->GetNode()), CellPosition(next), kStepTime);
    // Finger travel during the slide is dropped, so it does not set off another step by itself.
    startPosition = m_LastPointer;
    m_IsMove = false;
    m_Item->SetIndex(next);
    // Btn_TriggerClick has already made sure that none of these neighbours is -1.
    for (const Ref<M2BMagnetNahlockItem>& piece : m_Item->Stuck())
        piece->SetIndex(Neighbour(piece->GetIndex(), direction));
    // Attaching comes after all cells are updated, and the lights after attaching, so that a piece
    // that has just stuck already lights its cell.
    Attach();
    RefreshLights();
}

// One pass in order: a piece next to the magnet or to a piece stuck so far sticks; one that only comes next to a
// piece stuck later in the pass waits for the next step.
void M2BMagnetBoxLock::Attach()
{
    // Only the four sides count, not the diagonals. The -1 of a board edge matches no cell.
    const auto touches = [](int a, int b) {
        for (int direction = Up; direction <= Right; ++direction) {
            if (Neighbour(a, direction) == b)
                return true;
        }
        return false;
    };
    // With the magnet on 0 and loose pieces on 2 and 1, in that order, the piece on 2 is looked at
    // first and stays loose, while the one on 1 sticks.
    for (auto piece = m_MapOtherList.begin(); piece != m_MapOtherList.end();) {
        const int cell = (*piece)->GetIndex();
        const bool sticks = touches(cell, MagnetCell())
                            || std::ranges::any_of(m_Item->Stuck(), [&](const Ref<M2BMagnetNahlockItem>& stuck) {
                                   return touches(cell, stuck->GetIndex());
                               });
        if (sticks) {
            // The piece is handed over before the erase, which destroys the entry it is read from;
            // erase then gives the next entry, so only the other branch steps on.
            m_Item->Stick(*piece);
            piece = m_MapOtherList.erase(piece);
        } else {
            ++piece;
        }
    }
}

bool M2BMagnetBoxLock::IsCovered(int cell) const
{
    if (cell == MagnetCell())
        return true;
    // A loose piece that happens to lie on a target does not cover it.
    return std::ranges::any_of(m_Item->Stuck(),
                               [cell](const Ref<M2BMagnetNahlockItem>& piece) { return piece->GetIndex() == cell; });
}

void M2BMagnetBoxLock::RefreshLights()
{
    const std::vector<int>& targets = Targets();
    for (std::size_t light = 0; light < m_KeyImage.size() && light < targets.size(); ++light) {
        const std::size_t sprite = IsCovered(targets[light]) ? kLightOn : kLightOff;
        if (sprite < m_LightSprite.size())
            m_KeyImage[light]->SetSprite(m_LightSprite[sprite]);
    }
}

bool M2BMagnetBoxLock::IsWon() const
{
    return std::ranges::all_of(Targets(), [this](int cell) { return IsCovered(cell); });
}

void M2BMagnetBoxLock::EqualsLockOpen()
{
    if (IsWon())
        LockOpen();
}

void M2BMagnetBoxLock::LockOpen()
{
    // On a skip the nodes jump to their solved places but the cell numbers stay as they were, so
    // the lights are switched on directly; RefreshLights would go by the old cells.
    if (m_IsSkip && !IsSolved()) {
        m_Item->SetComplete();
        for (const Ref<M2BMagnetNahlockItem>& piece : m_OtherItem)
            piece->SetComplete();
        for (const Ref<Image>& light : m_KeyImage) {
            if (kLightOn < m_LightSprite.size())
                light->SetSprite(m_LightSprite[kLightOn]);
        }
    }
    LockBase::LockOpen();
}

void M2BMagnetBoxLock::LockReset()
{
    LockBase::LockReset();
    // A step stopped midway would leave this set, and each later swipe would be refused.
    m_IsMove = false;
    m_Item->ItemReset();
    // The loose list is built again from m_OtherItem, which also brings back the order in which
    // Attach tries the pieces.
    m_MapOtherList.clear();
    for (const Ref<M2BMagnetNahlockItem>& piece : m_OtherItem) {
        piece->ItemReset();
        m_MapOtherList.push_back(piece);
    }
    RefreshLights();
}

} // namespace lk
