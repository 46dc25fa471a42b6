/*
 * Shows a panel of tiles, each with one bit for mirrored and one for upside down, and turns a
 * chosen group of them at a time. The rules and the current bits live in m_Tiles; m_MyKey,
 * m_MyKey2 and the two answer keys are copies for saving and for the base class, and must be kept
 * in step with it. Arrows go through Btn_TriggerClick and only move the choice, while
 * Btn_ChooseDirection changes bits, saves them, starts the animation and settles the outcome. The
 * tiles' scales are always redrawn from the bits.
 */
#include "chapters/early/passage4a/M2P4ADoorLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "scene/OperationBase.h"
#include "shell/SoundManager.h"

namespace lk {
namespace {

constexpr const char* kNotReady = "T2_Item_8";
constexpr float kPulse = 0.9f;

// A negative scale flips the picture along that axis.
float Sign(int bit)
{
    return bit == 1 ? -1.f : 1.f;
}

} // namespace

void M2P4ADoorLock::Describe(Class<M2P4ADoorLock>& c)
{
    c.Field("m_MyKey2", &M2P4ADoorLock::m_MyKey2);
    c.Field("m_Key2", &M2P4ADoorLock::m_Key2);
    c.Field("m_MoveIndexArray", &M2P4ADoorLock::m_MoveIndexArray);
    c.Field("m_TurnImage", &M2P4ADoorLock::m_TurnImage);
    c.Field("m_Item", &M2P4ADoorLock::m_Item);
    c.Field("m_ShadowLock", &M2P4ADoorLock::m_ShadowLock);
    c.Field("m_MoveHeadTrans", &M2P4ADoorLock::m_MoveHeadTrans);
    c.Field("m_Distance", &M2P4ADoorLock::m_Distance);
    c.Field("m_ChooseTrans", &M2P4ADoorLock::m_ChooseTrans);
    c.Method("Btn_ChooseDirection", &M2P4ADoorLock::Btn_ChooseDirection);
}

std::vector<std::vector<int>> M2P4ADoorLock::TileGroups(const std::vector<CustomArrays>& rows, std::size_t tiles)
{
    std::vector<std::vector<int>> groups;
    for (const CustomArrays& row : rows) {
        std::vector<int> group;
        for (const int tile : row.Array) {
            if (tile >= 0 && static_cast<std::size_t>(tile) < tiles)
                group.push_back(tile);
        }
        // A row is kept even if no tile of it is left, so that a group's index stays the index of
        // its row. With 9 tiles, the row 0, 1, 9 becomes 0, 1.
        groups.push_back(std::move(group));
    }
    return groups;
}

void M2P4ADoorLock::InitOnce()
{
    m_Tiles.groups = TileGroups(m_MoveIndexArray, m_TurnImage.size());
    // Pads both keys with 0 to one bit per tile, since InitSprite reads a bit of each for every
    // tile.
    m_MyKey.resize(m_TurnImage.size(), 0);
    m_MyKey2.resize(m_TurnImage.size(), 0);
    m_Tiles.mirroredStart = m_MyKey;
    m_Tiles.upsideDownStart = m_MyKey2;
    LockBase::InitOnce();
    PlaceHeads();
}

void M2P4ADoorLock::RandomInit()
{
    const auto fits = [this](const std::optional<std::vector<int>>& bits) {
        return bits && bits->size() == m_TurnImage.size();
    };
    std::optional<std::vector<int>> mirrored = GameDataMgr::GetIntArray(m_OperationName + "m_Key");
    std::optional<std::vector<int>> upsideDown = GameDataMgr::GetIntArray(m_OperationName + "m_Key2");
    // The two halves of the answer belong together: if either is missing or of the wrong length,
    // both are drawn anew and saved.
    if (!fits(mirrored) || !fits(upsideDown)) {
        m_Tiles.mirrored = m_MyKey;
        DoorTiles::DrawGoal(m_Tiles);
        mirrored = m_Tiles.mirroredGoal;
        upsideDown = m_Tiles.upsideDownGoal;
        SaveKey("m_Key", *mirrored);
        SaveKey("m_Key2", *upsideDown);
    }
    m_Key = m_Tiles.mirroredGoal = *mirrored;
    m_Key2 = m_Tiles.upsideDownGoal = *upsideDown;
    // m_MyKey2 is this class's own field, so it is loaded here; a saved array of the wrong length
    // is ignored.
    if (m_IsSaveMyKey) {
        if (const auto saved = GameDataMgr::GetIntArray(m_OperationName + "m_MyKey2"); fits(saved))
            m_MyKey2 = *saved;
    }
    LockBase::RandomInit();
    // Copied after the base call, so that whatever it does to m_MyKey reaches the rules too.
    m_Tiles.mirrored = m_MyKey;
    m_Tiles.upsideDown = m_MyKey2;
}

void M2P4ADoorLock::OpenInit()
{
    LockBase::OpenInit();
    // A solved panel shows the answer, so it replaces the player's bits in the keys and in the
    // rules before the tiles are drawn.
    m_Tiles.mirrored = m_MyKey = m_Key;
    m_Tiles.upsideDown = m_MyKey2 = m_Key2;
    InitSprite();
}

void M2P4ADoorLock::CloseInit()
{
    InitSprite();
    LockBase::CloseInit();
}

// The heads stand as high as the beads on each rod of the abacus, which is set up before this lock.
void M2P4ADoorLock::PlaceHeads()
{
    if (!m_ShadowLock)
        return;
    const std::vector<int>& beads = m_ShadowLock->m_Key;
    for (std::size_t head = 0; head < m_MoveHeadTrans.size() && head < beads.size(); ++head) {
        const Ref<Node> node = m_MoveHeadTrans[head];
        // Adds to the present position, so this may run only once; InitOnce is its one caller.
        // With 3 beads and a distance of (0, 10), a head goes up by 30.
        node->SetAnchoredPosition(node->AnchoredPosition() + m_Distance * static_cast<float>(beads[head]));
    }
}

bool M2P4ADoorLock::IsReady() const
{
    // A scene that names no item leaves the panel ready from the start.
    if (!m_Item || m_Item->IsComplete())
        return true;
    ShowTop(kNotReady);
    return false;
}

void M2P4ADoorLock::InitSprite()
{
    // A tile that is mirrored but not upside down gets the scale (-1, 1, 1).
    for (std::size_t tile = 0; tile < m_TurnImage.size(); ++tile)
        m_TurnImage[tile]->SetLocalScale(Vec3(Sign(m_Tiles.mirrored.at(tile)), Sign(m_Tiles.upsideDown.at(tile)), 1));
}

void M2P4ADoorLock::TurnKill()
{
    for (const Ref<Node>& tile : m_TurnImage)
        tween::Kill(tile);
    // Killed tweens leave tiles at whatever scale they had reached, so the resting scales are set
    // again from the bits.
    InitSprite();
}

void M2P4ADoorLock::MoveAnim(int group)
{
    TurnKill();
    for (const int tile : m_Tiles.groups.at(group)) {
        const Ref<Node> node = m_TurnImage[tile];
        const Vec3 scale = node->LocalScale();
        // Only the width pulses, and multiplying keeps its sign: a mirrored tile swings between -1
        // and -0.9.
        tween::Scale(node, Vec3(scale.x * kPulse, scale.y, 1), kPulseTime).SetLoops(kForever, LoopType::Yoyo);
    }
}

void M2P4ADoorLock::MoveFrame()
{
    if (m_ChooseTrans && m_ChooseIndex < std::ssize(m_TurnImage))
        m_ChooseTrans->SetAnchoredPosition(m_TurnImage[m_ChooseIndex]->AnchoredPosition());
}

Outcome M2P4ADoorLock::Btn_TriggerClick(int arrow)
{
    // No move is taken during a turn, because MoveAnim would kill the tweens that Turn is still
    // running. The range is checked before the number is cast to an arrow.
    if (!IsReady() || m_IsAction || arrow < 0 || arrow > 3)
        return Outcome::Refused;
    m_Tiles.TryMove(static_cast<DoorTiles::Arrow>(arrow));
    m_ChooseIndex = m_Tiles.chosen;
    MoveFrame();
    MoveAnim(m_ChooseIndex);
    // The frame is no part of the answer.
    return Outcome::Refused;
}

void M2P4ADoorLock::Btn_ChooseDirection(int axis)
{
    if (m_IsAction || IsSolved() || (axis != 0 && axis != 1))
        return;
    // This button does not pass through Btn_TriggerClick, so the checks, the touch count, the
    // sound and the settling are done here.
    if (!IsReady() || !AcceptsTap())
        return;
    ++m_TouchRestrict.m_TouchCount;
    if (!m_TriggersSound.empty())
        SoundManager::PlayEffect(m_TriggersSound);
    TurnKill();
    const auto turn = static_cast<DoorTiles::Axis>(axis);
    const Outcome outcome = m_Tiles.Flip(turn);
    if (outcome == Outcome::Refused)
        return;
    m_MyKey = m_Tiles.mirrored;
    m_MyKey2 = m_Tiles.upsideDown;
    // The new bits are saved before the animation starts, so a turn that is cut short on screen is
    // still kept.
    SaveTurns();
    Move(Turn(turn));
    Settle(outcome == Outcome::Entered ? Outcome::Moved : outcome);
}

// Squeezes the group flat along one axis and then opens it to the scale that the bits, already
// flipped, call for. A plain tile being mirrored goes from 1 through 0 to -1 in width.
Routine M2P4ADoorLock::Turn(DoorTiles::Axis axis)
{
    m_IsAction = true;
    const std::vector<int> group = m_Tiles.groups.at(m_ChooseIndex);
    const bool mirror = axis == DoorTiles::Axis::LeftRight;
    for (const int tile : group) {
        const Vec3 scale = m_TurnImage[tile]->LocalScale();
        tween::Scale(m_TurnImage[tile], mirror ? Vec3(0, scale.y, 1) : Vec3(scale.x, 0, 1), kTurnTime);
    }
    // The gap of 160 ms outlasts the 150 ms tween, so the first half is over before the second
    // begins on the same tiles.
    co_await kTurnGap;
    for (const int tile : group) {
        const Vec3 to(Sign(m_Tiles.mirrored.at(tile)), Sign(m_Tiles.upsideDown.at(tile)), 1);
        tween::Scale(m_TurnImage[tile], to, kTurnTime);
    }
    co_await kTurnGap;
    m_IsAction = false;
    // The pulse returns only while the panel is unsolved, so that a finished picture stays still.
    if (!IsWon())
        MoveAnim(m_ChooseIndex);
}

void M2P4ADoorLock::SaveTurns() const
{
    SaveKey("m_MyKey", m_MyKey);
    SaveKey("m_MyKey2", m_MyKey2);
}

void M2P4ADoorLock::LockOpen()
{
    TurnKill();
    // A skipped lock has not been turned to the answer by the player, so the answer is put into
    // the keys and the rules here.
    if (m_IsSkip) {
        m_Tiles.mirrored = m_MyKey = m_Key;
        m_Tiles.upsideDown = m_MyKey2 = m_Key2;
        InitSprite();
    }
    LockBase::LockOpen();
}

void M2P4ADoorLock::LockReset()
{
    LockBase::LockReset();
    m_IsAction = false;
    // The keys are copied from the rules after their reset and saved at once, so the old turns do
    // not come back on loading. TurnKill comes last because it redraws the tiles from the bits.
    m_Tiles.Reset();
    m_MyKey = m_Tiles.mirrored;
    m_MyKey2 = m_Tiles.upsideDown;
    SaveTurns();
    TurnKill();
}

} // namespace lk
