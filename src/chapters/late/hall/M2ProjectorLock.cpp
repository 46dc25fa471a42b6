/*
 * Runs a puzzle in which a tap on a knob swaps two picture pieces. The state is the base's
 * m_MyKey, one value per slot, and m_Key is the answer; the pieces on screen are only a drawing of
 * m_MyKey. A tap swaps the values at once, Turn then plays the movement, and UpdateChunk puts the
 * pieces back in their home places with the swapped sprites. m_IsAnim bars taps while a turn runs,
 * so whatever cuts a turn short must clear it.
 */
#include "chapters/late/hall/M2ProjectorLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

#include <cmath>
#include <numbers>

namespace lk {
namespace {

// Turn waits exactly as long as its tweens run, so pieces and knob must share this one duration.
constexpr Seconds kTurnTime = 150ms;
const std::string kHideField = "m_HideKey";

} // namespace

void M2ProjectorLock::Describe(Class<M2ProjectorLock>& c)
{
    c.Field("m_Chunk", &M2ProjectorLock::m_Chunk);
    c.Field("m_IndexArray", &M2ProjectorLock::m_IndexArray);
    c.Field("m_ChunkSprite", &M2ProjectorLock::m_ChunkSprite);
    c.Field("mStarImage", &M2ProjectorLock::mStarImage);
    c.Field("m_StarSprite", &M2ProjectorLock::m_StarSprite);
    c.Field("m_Removable", &M2ProjectorLock::m_Removable);
    c.Field("m_Mended", &M2ProjectorLock::m_Mended);
}

// InitChunk has to measure the pieces before any turn moves them, and UpdateStar reads m_Key, so
// it comes after the base's set-up.
void M2ProjectorLock::RandomInit()
{
    RandommHideKey();
    UpdateHideKey();
    KeyLock::RandomInit();
    InitChunk();
    UpdateStar();
}

void M2ProjectorLock::RandommHideKey()
{
    const std::optional<std::vector<int>> kept = GameDataMgr::GetIntArray(m_OperationName + kHideField);
    const auto isRemovable = [&](int knob) { return std::ranges::find(m_Removable, knob) != m_Removable.end(); };
    // A kept draw counts only if it is not empty and each knob in it may still be removed;
    // otherwise a new one is drawn and saved over it.
    if (kept && !kept->empty() && std::ranges::all_of(*kept, isRemovable)) {
        m_HideKey = *kept;
        return;
    }
    std::vector<int> knobs = m_Removable;
    // Shuffles a copy, so m_Removable keeps its order; the first few knobs of the result are then
    // distinct.
    for (int i = static_cast<int>(knobs.size()) - 1; i > 0; --i)
        std::swap(knobs[i], knobs[Random::Range(0, i + 1)]);
    // The upper bound of Range is exclusive, as the shuffle above also relies on, so this is 2 or
    // 3, or fewer if fewer knobs are listed.
    const int count = std::min<int>(Random::Range(2, 4), static_cast<int>(knobs.size()));
    m_HideKey.assign(knobs.begin(), knobs.begin() + count);
    SaveKey(kHideField, m_HideKey);
}

void M2ProjectorLock::UpdateHideKey()
{
    for (const int knob : m_HideKey) {
        if (knob >= 0 && knob < std::ssize(m_Triggers))
            m_Triggers[knob]->GetNode().SetActive(false);
    }
}

void M2ProjectorLock::InitChunk()
{
    m_InitChunkPosion.clear();
    for (const Ref<Image>& chunk : m_Chunk)
        m_InitChunkPosion.push_back(chunk->GetNode().AnchoredPosition());
}

// A star where a bright piece belongs; elsewhere one of the other marks, drawn anew each time.
void M2ProjectorLock::UpdateStar()
{
    for (int slot = 0; slot < std::ssize(mStarImage) && slot < std::ssize(m_Key); ++slot) {
        if (m_StarSprite.empty())
            break;
        // Sprite 0 is the star. With four sprites, a slot whose key is not 1 draws from 1 to 3;
        // with a single sprite every slot has to show it.
        const int sprite =
            m_Key[slot] == 1 || m_StarSprite.size() < 2 ? 0 : Random::Range(1, static_cast<int>(m_StarSprite.size()));
        mStarImage[slot]->SetSprite(m_StarSprite[sprite]);
    }
}

void M2ProjectorLock::CloseInit()
{
    KeyLock::CloseInit();
    if (m_Mended)
        m_Mended->SetActive(false);
}

void M2ProjectorLock::OpenInit()
{
    KeyLock::OpenInit();
    if (m_Mended)
        m_Mended->SetActive(true);
}

// The key passed in is ignored, as UpdateChunk draws from m_MyKey.
void M2ProjectorLock::Show(std::span<const int> key)
{
    UpdateChunk();
    (void)key;
}

void M2ProjectorLock::UpdateChunk()
{
    for (int slot = 0; slot < std::ssize(m_Chunk) && slot < std::ssize(m_MyKey); ++slot) {
        const int value = m_MyKey[slot];
        if (value >= 0 && value < std::ssize(m_ChunkSprite))
            m_Chunk[slot]->SetSprite(m_ChunkSprite[value]);
        if (slot < std::ssize(m_InitChunkPosion)) {
            // A tween still running would carry the piece away from home again after the position
            // is set.
            tween::Kill(Ref<Node>(m_Chunk[slot]));
            m_Chunk[slot]->GetNode().SetAnchoredPosition(m_InitChunkPosion[slot]);
        }
    }
}

Outcome M2ProjectorLock::Btn_TriggerClick(int knob)
{
    if (m_IsAnim || knob < 0 || knob >= std::ssize(m_IndexArray) || m_IndexArray[knob].size() < 2)
        return Outcome::Refused;
    const std::vector<int>& group = m_IndexArray[knob];
    if (std::ranges::any_of(group, [&](int slot) { return slot < 0 || slot >= std::ssize(m_MyKey); }))
        return Outcome::Refused;
    // The state changes before the animation starts, so m_MyKey is already right if the turn is
    // cut short.
    std::swap(m_MyKey[group[0]], m_MyKey[group[1]]);
    Move(Turn(knob));
    return Outcome::Moved;
}

// The group's pieces go half round the knob, and each keeps the half turn that it made.
Routine M2ProjectorLock::Turn(int knob)
{
    m_IsAnim = true;
    const Vec2 centre = m_Triggers[knob]->GetNode().AnchoredPosition();
    const std::vector<int> group = m_IndexArray[knob];
    for (const int slot : group) {
        const Ref<Node> chunk(m_Chunk.at(slot));
        // Mirrors the piece through the knob: with the knob at x 100, a piece at x 60 goes to x
        // 140, where its partner stood.
        const Vec2 opposite = centre * 2.0f - chunk->AnchoredPosition();
        Move(tween::MoveAnchored(chunk, opposite, kTurnTime));
        Move(tween::RotateLocal(chunk, chunk->LocalAngles() + Vec3{0, 0, 180}, kTurnTime, RotateMode::Beyond360));
    }
    Move(tween::RotateLocal(Ref<Node>(m_Triggers[knob]), m_Triggers[knob]->GetNode().LocalAngles() + Vec3{0, 0, 180},
                            kTurnTime, RotateMode::Beyond360));
    co_await kTurnTime;
    m_IsAnim = false;
    // Each piece now stands in its partner's place. Sending both home and giving them the swapped
    // sprites in the same step keeps the picture as the turn left it.
    UpdateChunk();
}

void M2ProjectorLock::LockOpen()
{
    if (IsSolved())
        return;
    // A skip may come in the middle of a turn; UpdateChunk then kills the tweens and draws the
    // answer before the base opens the lock.
    if (m_IsSkip) {
        m_IsAnim = false;
        SetMyKeyEqualKey();
        UpdateChunk();
    }
    KeyLock::LockOpen();
    if (IsSolved() && m_Mended)
        m_Mended->SetActive(true);
}

void M2ProjectorLock::LockReset()
{
    // A turn that is cut short never reaches its own line that clears the flag, and later taps
    // would all be refused.
    m_IsAnim = false;
    KeyLock::LockReset();
}

} // namespace lk
