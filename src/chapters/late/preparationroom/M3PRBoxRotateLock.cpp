/*
 * Turns rings of discs that share places and keeps two records in step: m_MyKey has the face at
 * each place, m_DiscAt the disc image standing there. A tap makes the same move on both, hangs the
 * ring's discs on the ring's node and rotates that node. Show undoes all the turning: it restores
 * the rest poses recorded by InitOnce and gives each disc the sprite for its place.
 */
#include "chapters/late/preparationroom/M3PRBoxRotateLock.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

#include <numeric>

namespace lk {
namespace {

constexpr Seconds kTurnTime = 300ms;

} // namespace

void M3PRBoxRotateLock::Describe(Class<M3PRBoxRotateLock>& c)
{
    c.Field("m_RotateTrans", &M3PRBoxRotateLock::m_RotateTrans);
    c.Field("m_KeyIndexArray", &M3PRBoxRotateLock::m_KeyIndexArray);
    c.Field("m_CardImage", &M3PRBoxRotateLock::m_CardImage);
    c.Field("m_CardSprite", &M3PRBoxRotateLock::m_CardSprite);
    c.Field("m_Power", &M3PRBoxRotateLock::m_Power);
}

RingBoard M3PRBoxRotateLock::Board() const
{
    RingBoard board{m_MyKey, {}};
    for (int ring = 0; ring < RingBoard::kRings && ring < std::ssize(m_KeyIndexArray); ++ring)
        board.rings[ring] = m_KeyIndexArray[ring].Array;
    return board;
}

void M3PRBoxRotateLock::InitOnce()
{
    // Show writes these poses back by index, so they are read once, before a turn has moved a
    // disc.
    for (const Ref<Image>& card : m_CardImage) {
        m_CardROtate.push_back(card->GetNode().LocalAngles());
        m_CardInitPoist.push_back(card->GetNode().AnchoredPosition());
    }
    for (const Ref<Node>& ring : m_RotateTrans)
        m_RingRest.push_back(ring->LocalAngles());
    if (!m_CardImage.empty())
        m_CardParent = m_CardImage.front()->GetNode().Parent();

    // Every place of a ring must hold a disc, or a turn would lose one.
    const auto fits = [this](const CustomArrays& ring) {
        return std::ranges::all_of(ring.Array, [this](int place) {
            return place >= 0 && place < std::ssize(m_CardImage) && place < std::ssize(m_MyKey);
        });
    };
    // One bad place drops all the rings, and with the list empty Btn_TriggerClick refuses the tap
    // before it indexes anything. With eight discs the valid places are 0 to 7.
    if (!std::ranges::all_of(m_KeyIndexArray, fits) || std::ssize(m_KeyIndexArray) > RingBoard::kRings) {
        LogError("{}: a ring lists a place that has no disc", m_OperationName);
        m_KeyIndexArray.clear();
    }
    KeyLock::InitOnce();
}

void M3PRBoxRotateLock::LockOpen()
{
    // A skip opens the lid as the discs stand.
    LockBase::LockOpen();
}

Outcome M3PRBoxRotateLock::Btn_TriggerClick(int ring)
{
    if (IsMoving() || ring >= std::ssize(m_KeyIndexArray) || ring >= std::ssize(m_RotateTrans))
        return Outcome::Refused;
    RingBoard board = Board();
    board.TryMove(ring);
    m_MyKey = board.colours;

    const std::vector<int>& places = m_KeyIndexArray[ring].Array;
    const Ref<Node> group = m_RotateTrans[ring];
    group->SetAsLastSibling();
    // A disc on a shared place may still hang on another ring's node from an earlier turn, so the
    // discs are gathered anew each time. This needs m_DiscAt as it was before the move below.
    for (const int place : places)
        m_CardImage.at(m_DiscAt.at(place))->GetNode().SetParent(group, KeepPose::World);
    // The board here carries disc numbers in place of colours, with this ring's places as its ring
    // 0. If places 0, 1, 2, 3 hold discs 0, 1, 2, 3, they hold 1, 2, 3, 0 afterwards.
    RingBoard discs{m_DiscAt, {}};
    discs.rings[0] = places;
    discs.TryMove(0);
    m_DiscAt = discs.colours;

    const float angle = ring == 0 ? -static_cast<float>(m_Power) : static_cast<float>(m_Power);
    // The angle is added to the ring's present one, so a turn still under way is ended first.
    tween::Complete(group);
    Move(tween::RotateLocal(group, {0, 0, angle}, kTurnTime, RotateMode::LocalAxisAdd));
    return Outcome::Moved;
}

void M3PRBoxRotateLock::Show(std::span<const int> faces)
{
    for (int ring = 0; ring < std::ssize(m_RotateTrans) && ring < std::ssize(m_RingRest); ++ring)
        m_RotateTrans[ring]->SetLocalAngles(m_RingRest[ring]);
    // With the poses reset, disc 0 is back at place 0, disc 1 at place 1 and so on; what was
    // turned lives on in the faces alone.
    m_DiscAt.resize(m_CardImage.size());
    std::iota(m_DiscAt.begin(), m_DiscAt.end(), 0);
    for (int card = 0; card < std::ssize(m_CardImage); ++card) {
        Node& node = m_CardImage[card]->GetNode();
        if (m_CardParent)
            node.SetParent(m_CardParent);
        node.SetLocalAngles(m_CardROtate.at(card));
        node.SetAnchoredPosition(m_CardInitPoist.at(card));
        const int face = card < std::ssize(faces) ? faces[card] : -1;
        m_CardImage[card]->SetSprite(face >= 0 && face < std::ssize(m_CardSprite) ? m_CardSprite[face] : nullptr);
    }
}

} // namespace lk
