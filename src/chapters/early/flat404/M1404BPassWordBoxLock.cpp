/*
 * Slides tokens between slots. m_MyKey tells which token lies in which slot, m_moveTrigger goes by
 * token and m_Triggers by slot.
 */
#include "chapters/early/flat404/M1404BPassWordBoxLock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kSlideTime = 200ms;

} // namespace

void M1404BPassWordBoxLock::Describe(Class<M1404BPassWordBoxLock>& c)
{
    c.Field("m_moveTrigger", &M1404BPassWordBoxLock::m_moveTrigger);
    c.Field("m_moveIndex", &M1404BPassWordBoxLock::m_moveIndex);
}

Outcome M1404BPassWordBoxLock::Btn_TriggerClick(int slot)
{
    TileBoard board = Board();
    // Asked before the move, which changes the board that the answer depends on. It is read only
    // once the move has been accepted.
    const std::optional<int> target = board.Target(slot);
    if (board.TryMove(slot) == Outcome::Refused)
        return Outcome::Refused;
    m_MyKey = board.cells;
    const Ref<Node> token = m_moveTrigger.at(m_MyKey[*target]);
    // Ends a slide still under way, so that the token sets off from its slot and not from
    // somewhere between two.
    tween::Complete(token);
    Move(tween::MoveAnchored(token, PositionOf(*target), kSlideTime));
    return Outcome::Moved;
}

void M1404BPassWordBoxLock::Show(std::span<const int> key)
{
    for (int slot = 0; slot < std::ssize(key); ++slot) {
        // An empty slot has no token to place. The others are set down without a slide.
        if (key[slot] != kEmpty)
            m_moveTrigger.at(key[slot])->SetAnchoredPosition(PositionOf(slot));
    }
}

Vec2 M1404BPassWordBoxLock::PositionOf(int slot) const
{
    return m_Triggers.at(slot)->GetNode().AnchoredPosition();
}

} // namespace lk
