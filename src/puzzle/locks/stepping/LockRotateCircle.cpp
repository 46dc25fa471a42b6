/*
 * Turns rings of beads, kept in two forms that must move together: FirstKey has the colour at each
 * place, and m_Dots has the node now at each place of each ring. A tap updates the first through
 * RingBoard and the second in CenterRotate, which also slides the nodes. Winning is judged by the
 * colours alone.
 */
#include "puzzle/locks/stepping/LockRotateCircle.h"

#include "core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kTurnTime = 400ms;

} // namespace

void LockRotateCircle::Describe(Class<LockRotateCircle>& c)
{
    c.Field("dot", &LockRotateCircle::dot);
    c.Field("dotSprite", &LockRotateCircle::dotSprite);
    c.Field("FirstKey", &LockRotateCircle::FirstKey);
    c.Field("ResetKey", &LockRotateCircle::ResetKey);
    c.Field("TrueKey", &LockRotateCircle::TrueKey);
    c.Field("isComplete", &LockRotateCircle::isComplete);
    c.Field("circleDot1", &LockRotateCircle::circleDot1);
    c.Field("circleDot2", &LockRotateCircle::circleDot2);
    c.Field("circleDot3", &LockRotateCircle::circleDot3);
    c.Field("circleDotRotate1", &LockRotateCircle::circleDotRotate1);
    c.Field("circleDotRotate2", &LockRotateCircle::circleDotRotate2);
    c.Field("circleDotRotate3", &LockRotateCircle::circleDotRotate3);
}

void LockRotateCircle::InitOnce()
{
    // Working copies, which turns reorder; the lists from the scene keep the starting order for
    // LockReset.
    m_Dots = {circleDotRotate1, circleDotRotate2, circleDotRotate3};
    for (int ring = 0; ring < RingBoard::kRings; ++ring) {
        for (const Ref<Node>& each : m_Dots[ring])
            ResetDotRotatePos[ring].push_back(each->AnchoredPosition());
    }
    SetSprite();
    LockBase::InitOnce();
}

Outcome LockRotateCircle::Btn_TriggerClick(int ring)
{
    // Once isComplete is set, a tap turns nothing, though it still reports a move.
    if (!isComplete) {
        CenterRotateKey(ring);
        CenterRotate(ring);
    }
    return Outcome::Moved;
}

void LockRotateCircle::LockReset()
{
    Log::i("重置");
    FirstKey = ResetKey;
    SetSprite();
    // The lists go back to their starting order first, because position k was recorded for the dot
    // that started there.
    m_Dots = {circleDotRotate1, circleDotRotate2, circleDotRotate3};
    for (int ring = 0; ring < RingBoard::kRings; ++ring) {
        for (std::size_t k = 0; k < m_Dots[ring].size(); ++k)
            m_Dots[ring][k]->SetAnchoredPosition(ResetDotRotatePos[ring][k]);
    }
}

void LockRotateCircle::CenterRotateKey(int ring)
{
    RingBoard board = Board();
    board.TryMove(ring);
    // A turn changes only the colours, so the rings needn't be copied back. Colours A, B, C along
    // a ring become B, C, A.
    FirstKey = board.colours;
}

void LockRotateCircle::CenterRotate(int ring)
{
    // A copy, because the loop below overwrites the list while it still has to look up the old
    // order.
    const Dots before = m_Dots.at(ring);
    for (std::size_t k = 0; k < before.size(); ++k) {
        tween::Complete(before[k]);
        // The last dot goes round to the first place: of four, dot 3 moves to position 0.
        Move(tween::MoveAnchored(before[k], ResetDotRotatePos[ring][(k + 1) % before.size()], kTurnTime))
            .SetEase(Ease::OutQuart);
    }

    // Every place of this ring gets the dot from the place before, also where another ring lists it.
    for (Dots& dots : m_Dots) {
        for (Ref<Node>& each : dots) {
            // With a, b, c before the turn, the ring becomes c, a, b, and another ring that listed
            // b now lists a. Without this, its next turn would move the wrong dot.
            if (const auto found = std::ranges::find(before, each); found != before.end())
                each = found == before.begin() ? before.back() : *std::prev(found);
        }
    }
}

void LockRotateCircle::SetSprite()
{
    // Right only while the dots are at their starting places. Turns don't call it, since the nodes
    // carry their pictures along.
    for (std::size_t i = 0; i < dot.size(); ++i)
        dot[i]->SetSprite(dotSprite.at(FirstKey.at(i)));
}

} // namespace lk
