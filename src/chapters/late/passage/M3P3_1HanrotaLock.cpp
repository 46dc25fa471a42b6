/*
 * Keeps the ring puzzle's state in the flat key m_MyKey and turns it into stacks through Board
 * when a move or a win has to be judged. RandomInit settles a valid start and records the level
 * heights, which any layout needs, and CloseInit then places the rings. Taps go to
 * Btn_TriggerClick in pairs: the first lifts a ring, noted in m_LastIndex alone, and the second
 * asks TowerBoard for the move and writes the new stacks back to the key.
 */
#include "chapters/late/passage/M3P3_1HanrotaLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "shell/SoundManager.h"

namespace lk {
namespace {

constexpr Seconds kMoveTime = 300ms;
constexpr float kLift = 100;
// Every carried ring passes this high, whatever the stacks.
constexpr float kCarryY = 180;

} // namespace

void M3P3_1HanrotaLock::Describe(Class<M3P3_1HanrotaLock>& c)
{
    c.Field("m_HanrotaImage", &M3P3_1HanrotaLock::m_HanrotaImage);
    c.Field("m_HanrotaSprite", &M3P3_1HanrotaLock::m_HanrotaSprite);
}

TowerBoard M3P3_1HanrotaLock::Board() const
{
    TowerBoard board{{}, true};
    for (int post = 0; post < kPosts; ++post) {
        std::vector<int>& stack = board.stacks.emplace_back();
        for (int level = 0; level < kLevels; ++level) {
            // Entries run post by post: post 2, level 1 is 2 * 6 + 1 = 13. Empty levels are left
            // out, so a stack's size is its number of rings.
            const std::size_t entry = post * kLevels + level;
            if (entry < m_MyKey.size() && m_MyKey[entry] != kNone)
                stack.push_back(m_MyKey[entry]);
        }
    }
    return board;
}

void M3P3_1HanrotaLock::RandomInit()
{
    for (const Ref<Image>& ring : m_HanrotaImage)
        m_LevelY.push_back(ring->GetNode().AnchoredPosition().y);

    // A stored layout must hold each ring once, and every post its rings largest first from the bottom.
    const auto isLayout = [this](const Key& key) {
        if (key.size() != m_Key.size() || key.size() != kPosts * kLevels)
            return false;
        std::vector<int> rings;
        for (int post = 0; post < kPosts; ++post) {
            for (int level = 0; level < kLevels; ++level) {
                const int ring = key[post * kLevels + level];
                // The floor counts as ring 6, larger than any real one. Bottom first, 5, 3, -1
                // passes; 3, 5 fails because the ring below is smaller, and -1, 2 fails because
                // the ring would hang over a gap.
                const int below = level == 0 ? kLevels : key[post * kLevels + level - 1];
                if (ring != kNone && (ring < 0 || ring >= kLevels || below == kNone || below <= ring))
                    return false;
                if (ring != kNone)
                    rings.push_back(ring);
            }
        }
        std::ranges::sort(rings);
        return rings == std::vector<int>{0, 1, 2, 3, 4, 5};
    };
    const std::optional<Key> stored = GameDataMgr::GetIntArray(m_OperationName + "m_MyKey");
    if (!stored || !isLayout(*stored)) {
        // The drawn start may have gaps and rings out of order. Sorting each post from high to low
        // settles both, as -1 sinks to the end: -1, 2, 5, -1, 0, -1 becomes 5, 2, 0, -1, -1, -1.
        Key start = GetNotRandomAssignment(m_MyKey);
        for (int post = 0; post < kPosts && std::ssize(start) >= (post + 1) * kLevels; ++post)
            std::sort(start.begin() + post * kLevels, start.begin() + (post + 1) * kLevels, std::greater<>());
        SaveKey("m_MyKey", start);
    }
    LockBase::RandomInit();
}

void M3P3_1HanrotaLock::CloseInit()
{
    LockBase::CloseInit();
    LayOut(Board());
}

void M3P3_1HanrotaLock::OpenInit()
{
    LockBase::OpenInit();
    ShowGoal();
}

Ref<Node> M3P3_1HanrotaLock::RingNode(int ring) const
{
    return &m_HanrotaImage.at(ring)->GetNode();
}

Vec2 M3P3_1HanrotaLock::PlaceOf(int post, int level) const
{
    return {m_Triggers.at(post)->GetNode().AnchoredPosition().x, m_LevelY.at(std::min(level, kLevels - 1))};
}

void M3P3_1HanrotaLock::LayOut(const TowerBoard& board)
{
    // A lifted ring is laid back with the rest, so no post may still count as lifted.
    m_LastIndex = kNone;
    for (int post = 0; post < kPosts; ++post) {
        const std::vector<int>& stack = board.stacks[post];
        for (int level = 0; level < std::ssize(stack); ++level) {
            const Ref<Node> ring = RingNode(stack[level]);
            // A move still running would carry the ring off the place set below.
            tween::Kill(ring);
            m_HanrotaImage[stack[level]]->SetSprite(m_HanrotaSprite.at(stack[level]));
            m_HanrotaImage[stack[level]]->SetNativeSize();
            ring->SetAnchoredPosition(PlaceOf(post, level));
        }
    }
}

void M3P3_1HanrotaLock::ShowGoal()
{
    // The third post's levels, from the answer.
    for (int level = 0; level < kLevels && 2 * kLevels + level < std::ssize(m_Key); ++level) {
        // With six levels a post, the third post takes entries 12 to 17 of the answer.
        const int ring = m_Key[2 * kLevels + level];
        if (ring < 0 || ring >= std::ssize(m_HanrotaImage))
            continue;
        tween::Kill(RingNode(ring));
        m_HanrotaImage[ring]->SetSprite(m_HanrotaSprite.at(ring));
        m_HanrotaImage[ring]->SetNativeSize();
        RingNode(ring)->SetAnchoredPosition(PlaceOf(2, level));
    }
    m_LastIndex = kNone;
}

Outcome M3P3_1HanrotaLock::Btn_TriggerClick(int post)
{
    if (IsMoving() || post < 0 || post >= kPosts)
        return Outcome::Refused;
    TowerBoard board = Board();
    const std::vector<int>& stack = board.stacks[post];

    if (!Lifted()) {
        if (stack.empty()) {
            ShowTop("T3_2_11");
            return Outcome::Refused;
        }
        SoundManager::PlayEffect("Block");
        const int height = static_cast<int>(stack.size()) - 1;
        Move(tween::MoveAnchored(RingNode(stack.back()), PlaceOf(post, height) + Vec2(0, kLift), kMoveTime));
        m_LastIndex = post;
        return Outcome::Refused;
    }

    // Lifting left the key untouched, so the raised ring is still the top of its old post in the
    // board.
    const int from = m_LastIndex;
    const int ring = board.stacks[from].back();
    if (post == from) {
        SoundManager::PlayEffect("Block");
        Move(tween::MoveAnchored(RingNode(ring), PlaceOf(from, static_cast<int>(stack.size()) - 1), kMoveTime));
        m_LastIndex = kNone;
        return Outcome::Refused;
    }
    // TryMove changes this local board, not the key. On a refusal m_LastIndex stays set and the
    // ring stays up, so the next tap can try another post.
    if (board.TryMove({from, post}) == Outcome::Refused) {
        ShowTop("T3_2_13");
        return Outcome::Refused;
    }

    const Ref<Node> node = RingNode(ring);
    // Measured after the move, so the size already counts the ring: landing on two others makes it
    // 3, and the ring goes to level 2.
    const Vec2 place = PlaceOf(post, static_cast<int>(board.stacks[post].size()) - 1);
    // Up, across and down take 100 ms each, so a carry lasts as long as a lift.
    Move(Sequence(this)
             .Append(tween::MoveAnchored(node, {node->AnchoredPosition().x, kCarryY}, kMoveTime / 3))
             .Append(tween::MoveAnchored(node, {place.x, kCarryY}, kMoveTime / 3))
             .Append(tween::MoveAnchored(node, place, kMoveTime / 3)));
    SoundManager::PlayEffect("Block");
    m_LastIndex = kNone;
    // Emptied first, or the level that the ring has left would still hold its number.
    m_MyKey.assign(m_MyKey.size(), kNone);
    for (int p = 0; p < kPosts; ++p) {
        for (int level = 0; level < std::ssize(board.stacks[p]); ++level)
            m_MyKey.at(p * kLevels + level) = board.stacks[p][level];
    }
    return Outcome::Moved;
}

bool M3P3_1HanrotaLock::IsWon() const
{
    // Counting is enough: the board takes no ring onto a smaller one, so six rings here are in
    // order.
    return std::ssize(Board().stacks[2]) == kLevels;
}

void M3P3_1HanrotaLock::LockOpen()
{
    // A skip can come from any position, so the rings are put on the third post from the answer.
    if (m_IsSkip)
        ShowGoal();
    LockBase::LockOpen();
}

void M3P3_1HanrotaLock::LockReset()
{
    LockBase::LockReset();
    SetMyKeyToInitKey();
    // Laid out after the key is restored, since Board reads it.
    LayOut(Board());
}

} // namespace lk
