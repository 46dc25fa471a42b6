#include "chapters/early/flat404/M1404BPassWordBoxLock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kSlideTime = 200ms;

} // namespace

std::optional<int> TokenBoard::TryMove(int slot)
{
    if (tokens.at(slot) == kEmpty || slot >= std::ssize(neighbours))
        return std::nullopt;
    for (const char digit : neighbours[slot]) {
        if (const int target = digit - '0'; tokens.at(target) == kEmpty) {
            std::swap(tokens[slot], tokens[target]);
            return target;
        }
    }
    return std::nullopt;
}

void M1404BPassWordBoxLock::Describe(Class<M1404BPassWordBoxLock>& c)
{
    c.Field("m_moveTrigger", &M1404BPassWordBoxLock::m_moveTrigger);
    c.Field("m_moveIndex", &M1404BPassWordBoxLock::m_moveIndex);
}

// The open box hides its lid, so the tokens need not be placed.
void M1404BPassWordBoxLock::OpenInit()
{
    LockBase::OpenInit();
}

void M1404BPassWordBoxLock::Btn_TriggerClick(int slot)
{
    KeyLock::Btn_TriggerClick(slot);
    TokenBoard board = Board();
    const std::optional<int> target = board.TryMove(slot);
    if (!target)
        return;

    m_MyKey = board.tokens;
    const Ref<Node> token = m_moveTrigger.at(m_MyKey[*target]);
    tween::Complete(token);
    Move(tween::MoveAnchored(token, PositionOf(*target), kSlideTime));
    EqualsLockOpen();
}

void M1404BPassWordBoxLock::LockReset()
{
    SetMyKeyToInitKey();
    Show(m_MyKey);
}

void M1404BPassWordBoxLock::Show(std::span<const int> key)
{
    for (int slot = 0; slot < std::ssize(key); ++slot) {
        if (key[slot] != TokenBoard::kEmpty)
            m_moveTrigger.at(key[slot])->SetAnchoredPosition(PositionOf(slot));
    }
}

Vec2 M1404BPassWordBoxLock::PositionOf(int slot) const
{
    return m_Triggers.at(slot)->GetNode().AnchoredPosition();
}

} // namespace lk
