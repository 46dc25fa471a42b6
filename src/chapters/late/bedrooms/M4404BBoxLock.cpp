/*
 * Opens the box by playing a script of moves. PlayAnim puts the tokens back at their start and
 * runs Script, which takes the slots in m_Step one by one, moves the token on each to a free slot
 * and then calls LockOpen. m_MyKey holds the token on each slot, and PlaceTokens sets the nodes to
 * match it.
 */
#include "chapters/late/bedrooms/M4404BBoxLock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kSlide = 200ms;
constexpr Seconds kPause = 1s;

} // namespace

void M4404BBoxLock::Describe(Class<M4404BBoxLock>& c)
{
    c.Field("m_moveTrigger", &M4404BBoxLock::m_moveTrigger);
    c.Field("m_moveIndex", &M4404BBoxLock::m_moveIndex);
    c.Field("m_Step", &M4404BBoxLock::m_Step);
    c.Field("m_GrooveGroup", &M4404BBoxLock::m_GrooveGroup);
    c.Method("PlayAnim", &M4404BBoxLock::PlayAnim);
}

// The text in m_moveIndex[slot] names the slots within reach, one digit each, and the first free
// one wins: with "13", slot 1 taken and slot 3 free, the result is 3. Slots above 9 can't be named
// this way.
std::optional<int> M4404BBoxLock::TargetOf(const Key& key, int slot) const
{
    if (slot < 0 || slot >= std::ssize(key) || slot >= std::ssize(m_moveIndex) || key[slot] == kEmpty)
        return std::nullopt;
    for (char digit : m_moveIndex[slot]) {
        const int next = digit - '0';
        if (next >= 0 && next < std::ssize(key) && key[next] == kEmpty)
            return next;
    }
    return std::nullopt;
}

void M4404BBoxLock::PlayAnim()
{
    if (IsSolved() || m_IsPlaying)
        return;
    if (m_GrooveGroup)
        m_GrooveGroup->GetNode().SetActive(true);
    SetMyKeyToInitKey();
    PlaceTokens();
    m_StepIndex = 0;
    // Set before the script starts, so that another call while it runs returns above and doesn't
    // start a second one.
    m_IsPlaying = true;
    Move(Script());
}

// A step with nowhere to go ends the script early; the box opens all the same, so that the mirror never leaves the
// player stuck in front of a shut box with the touches held.
Routine M4404BBoxLock::Script()
{
    TouchBlock block(TouchBlock::Layer::Interface);
    for (; m_StepIndex < std::ssize(m_Step); ++m_StepIndex) {
        const int slot = m_Step[m_StepIndex];
        const std::optional<int> target = TargetOf(m_MyKey, slot);
        if (!target)
            break;
        const Ref<Node> token = m_moveTrigger.at(m_MyKey[slot]);
        tween::Complete(token);
        co_await tween::MoveAnchored(token, SlotPosition(*target), kSlide);
        co_await kPause;
        // The target was empty, so the swap also frees the old slot. It has to be done before the
        // next step, whose TargetOf reads the key.
        std::swap(m_MyKey[slot], m_MyKey[*target]);
    }
    m_IsPlaying = false;
    block.Release();
    LockOpen();
}

void M4404BBoxLock::LockOpen()
{
    m_IsPlaying = false;
    if (m_IsSkip) {
        SetMyKeyEqualKey();
        PlaceTokens();
    }
    LockBase::LockOpen();
}

void M4404BBoxLock::LockReset()
{
    SetMyKeyToInitKey();
    PlaceTokens();
}

void M4404BBoxLock::CloseInit()
{
    PlaceTokens();
    LockBase::CloseInit();
}

Vec2 M4404BBoxLock::SlotPosition(int slot) const
{
    return m_Triggers.at(slot)->GetNode().AnchoredPosition();
}

void M4404BBoxLock::PlaceTokens()
{
    for (int slot = 0; slot < std::ssize(m_MyKey) && slot < std::ssize(m_Triggers); ++slot) {
        const int token = m_MyKey[slot];
        if (token >= 0 && token < std::ssize(m_moveTrigger) && m_moveTrigger[token])
            m_moveTrigger[token]->SetAnchoredPosition(SlotPosition(slot));
    }
}

} // namespace lk
