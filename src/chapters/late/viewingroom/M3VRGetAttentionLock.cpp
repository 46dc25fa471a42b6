/*
 * Runs a game of repeated gestures: puppets perform a random row, the player repeats it on the
 * buttons, and a right row plays a scene and raises the saved level. SetRandomKey deals the row
 * into m_Key and m_Round, Demonstrate shows it, and Btn_TriggerClick feeds m_Round while Press
 * judges the full row. PlayerCG saves the new level; LevelEnd then shows the next row or, after
 * the last level, runs Passage and unlocks through the base. IsBusy reads the stage flags, so
 * presses wait while a row, scene or ending runs.
 */
#include "chapters/late/viewingroom/M3VRGetAttentionLock.h"

#include "chapters/late/CutScenes.h"
#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/anim/AnimatorBase.h"
#include "puzzle/operations/OperationItem.h"
#include "scene/GameRoot.h"
#include "shell/SoundManager.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr Seconds kDrumIn = 1s;
constexpr Seconds kBetweenGestures = 300ms;

} // namespace

void M3VRGetAttentionLock::Describe(Class<M3VRGetAttentionLock>& c)
{
    c.Field("m_GetAttention", &M3VRGetAttentionLock::m_GetAttention);
    c.Field("m_KeyCount", &M3VRGetAttentionLock::m_KeyCount);
    c.Field("m_ShadowPuppetAttention", &M3VRGetAttentionLock::m_ShadowPuppetAttention);
    c.Field("m_BgImage", &M3VRGetAttentionLock::m_BgImage);
    c.Field("m_ShadowBassDrum", &M3VRGetAttentionLock::m_ShadowBassDrum);
    c.Field("m_BassDrum", &M3VRGetAttentionLock::m_BassDrum);
    c.Field("m_ShadowPlayCG", &M3VRGetAttentionLock::m_ShadowPlayCG);
    c.Field("m_ShadowPlayAnim", &M3VRGetAttentionLock::m_ShadowPlayAnim);
    c.Field("m_Item", &M3VRGetAttentionLock::m_Item);
    c.Field("m_GameOver", &M3VRGetAttentionLock::m_GameOver);
    c.Field("m_OverChat", &M3VRGetAttentionLock::m_OverChat);
    c.Field("m_Passageway", &M3VRGetAttentionLock::m_Passageway);
    c.Field("m_PlaySpeed", &M3VRGetAttentionLock::m_PlaySpeed);
    c.Field("m_PlaySpeedSprite", &M3VRGetAttentionLock::m_PlaySpeedSprite);
    c.Method("Btn_Double", &M3VRGetAttentionLock::Btn_Double);
}

int M3VRGetAttentionLock::StoredLevel() const
{
    // m_KeyCount has one entry per level, so a stored level equal to its size means that all are
    // played. The clamp keeps a saved number outside that range from being used as an index.
    return std::clamp(LoadValue("m_KeyLevel").value_or(0), 0, static_cast<int>(m_KeyCount.size()));
}

bool M3VRGetAttentionLock::IsBusy() const
{
    return m_IsDemonstrating || m_IsPlayingScene || m_IsEnding || IsMoving();
}

void M3VRGetAttentionLock::RandomInit()
{
    SetRandomKey();
    LockBase::RandomInit();
}

bool M3VRGetAttentionLock::SetRandomKey()
{
    if (IsComplete())
        return false;
    // The level comes from the save, so PlayerCG has to store a new one before the next row is
    // dealt.
    m_KeyLevel = StoredLevel();
    if (m_KeyLevel >= std::ssize(m_KeyCount))
        return false;
    m_Key = GetRandom(m_KeyCount[m_KeyLevel], m_MaxKey);
    m_KeyStr.clear();
    for (const int gesture : m_Key)
        m_KeyStr += std::to_string(gesture);
    m_MyKeyStr.clear();
    m_Round = {.shown = m_Key, .pressed = {}, .gestures = m_MaxKey};
    return true;
}

void M3VRGetAttentionLock::OnOpen()
{
    LockBase::OnOpen();
    // A scene outlives the pop, so it may still be running when the pop opens again. It deals and
    // shows the next row itself, and a second Begin would run across it.
    if (!IsComplete() && !m_IsEnding && !m_IsPlayingScene)
        StartRoutine(Begin());
}

Routine M3VRGetAttentionLock::Begin()
{
    if (!Window_Chat::IsChat("C3_036"))
        co_await Chat("C3_036");
    // Every level was played before the last quit, and its ending is still owed.
    if (StoredLevel() >= std::ssize(m_KeyCount) && !m_KeyCount.empty()) {
        // SetRandomKey is not reached on this path, and LevelEnd chooses its chat and its ending
        // by m_KeyLevel.
        m_KeyLevel = StoredLevel();
        HideSkipReset();
        RunScene(LevelEnd());
        co_return;
    }
    // No row is dealt here until the item is complete; Btn_TriggerClick refuses presses on the
    // same condition.
    if (m_Item && !m_Item->IsComplete())
        co_return;
    SetRandomKey();
    m_Demonstration = StartRoutine(Demonstrate());
}

Routine M3VRGetAttentionLock::Demonstrate()
{
    // Only the last line lowers this flag, so code that stops the routine midway must lower it
    // too, as LockOpen and LockReset do.
    m_IsDemonstrating = true;
    for (const int gesture : LockBase::Key(m_Key)) {
        if (gesture >= 0 && gesture < std::ssize(m_ShadowPuppetAttention))
            co_await Played(m_ShadowPuppetAttention[gesture]);
        co_await kBetweenGestures;
    }
    m_IsDemonstrating = false;
}

Outcome M3VRGetAttentionLock::Btn_TriggerClick(int gesture)
{
    if (IsBusy() || (m_Item && !m_Item->IsComplete()) || gesture < 0 || gesture >= std::ssize(m_GetAttention)
        || m_GetAttention[gesture]->GetIsPlaying())
        return Outcome::Refused;
    const GestureRound::Press press = m_Round.TryPress(gesture);
    if (press == GestureRound::Press::Refused)
        return Outcome::Refused;
    m_MyKeyStr += std::to_string(gesture);
    Move(Press(gesture));
    return Outcome::Moved;
}

Routine M3VRGetAttentionLock::Press(int gesture)
{
    co_await Played(m_GetAttention[gesture]);
    // In a row of four, the first three presses end here and the fourth goes on to the comparison.
    if (m_Round.pressed.size() < m_Round.shown.size())
        co_return;
    if (m_Round.pressed == m_Round.shown) {
        HideSkipReset();
        RunScene(PlayerCGThenLevelEnd(m_KeyLevel + 1));
        co_return;
    }
    // A wrong row costs no level: the stored level is unchanged, so the new row is dealt for the
    // same one.
    co_await ChatNoSave("C3_052");
    SetRandomKey();
    co_await Demonstrate();
}

Routine M3VRGetAttentionLock::PlayerCG(int level)
{
    level = std::min(level, kLevels);
    m_IsPlayingScene = true;
    const TouchBlock block(TouchBlock::Layer::Game);
    const HiddenUI hidden;
    SoundManager::PlayEffect("Luo");
    m_ShadowPlayCG->GetNode().SetActive(true);
    m_ShadowPlayCG->SetAlpha(0);
    // These tweens run side by side for the same second, so waiting for the last one is enough.
    tween::MoveAnchoredY(m_BgImage, -100, kDrumIn);
    tween::Fade(m_ShadowBassDrum, 0, kDrumIn);
    tween::Fade(m_ShadowPlayCG, 1, kDrumIn);
    co_await tween::MoveAnchoredY(m_BassDrum, -600, kDrumIn);

    if (m_PlaySpeed)
        m_PlaySpeed->GetNode().SetActive(level != kLevels);
    co_await cutscenes::Animated(m_ShadowPlayAnim, level);

    // The fourth scene leaves m_GameOver on and m_ShadowBassDrum faded out; earlier ones put the
    // animator back to 0 and fade the drum in for the next row.
    if (level == kLevels) {
        if (m_GameOver)
            m_GameOver->SetActive(true);
    } else {
        if (m_ShadowPlayAnim)
            m_ShadowPlayAnim->PlayAnim(0);
        tween::Fade(m_ShadowBassDrum, 1, kDrumIn);
    }
    tween::MoveAnchoredY(m_BgImage, 0, kDrumIn);
    tween::MoveAnchoredY(m_BassDrum, level == kLevels ? -348 : -265, kDrumIn);
    if (m_PlaySpeed)
        m_PlaySpeed->GetNode().SetActive(false);
    co_await tween::Fade(m_ShadowPlayCG, 0, kDrumIn);

    m_ShadowPlayCG->GetNode().SetActive(false);
    // Stored only after the scene has played, so quitting during it leaves the old level. Quitting
    // after the last save but before the ending is what Begin catches up on.
    m_KeyLevel = level;
    SaveValue("m_KeyLevel", m_KeyLevel);
    m_IsPlayingScene = false;
}

void M3VRGetAttentionLock::Btn_Double()
{
    // The choice is not reset between scenes. Sprite 0 goes with speed 1 and sprite 1 with speed
    // 2.
    m_IsDouble = !m_IsDouble;
    if (m_PlaySpeed && m_PlaySpeedSprite.size() >= 2)
        m_PlaySpeed->SetSprite(m_PlaySpeedSprite[m_IsDouble ? 1 : 0]);
    if (m_ShadowPlayAnim)
        m_ShadowPlayAnim->SetSpeed(m_IsDouble ? 2 : 1);
}

void M3VRGetAttentionLock::LockOpen()
{
    if (IsSolved() || m_IsEnding || m_IsPlayingScene)
        return;
    HideSkipReset();
    // A stopped demonstration cannot lower its own flag, and IsBusy would go on refusing presses
    // if it stayed up.
    m_Demonstration.Stop();
    m_IsDemonstrating = false;
    if (!m_IsSkip)
        return RunScene(LevelEnd());
    // A skip plays one level, never more.
    SetIsSkip(false);
    RunScene(PlayerCGThenLevelEnd(m_KeyLevel + 1));
}

// Scenes are no moves: Reset and Skip do not cut them short, and they play on if the pop is closed.
void M3VRGetAttentionLock::RunScene(Routine scene)
{
    GameRoot::Instance->StartRoutine(std::move(scene));
}

Routine M3VRGetAttentionLock::PlayerCGThenLevelEnd(int level)
{
    // The order matters: PlayerCG sets the m_KeyLevel that LevelEnd reads.
    co_await PlayerCG(std::min(level, kLevels));
    co_await LevelEnd();
}

Routine M3VRGetAttentionLock::LevelEnd()
{
    m_IsEnding = true;
    {
        // The inner block gives the touch block and the hidden UI a shorter life than the routine,
        // so both end before the next row is shown.
        const TouchBlock block(TouchBlock::Layer::Game);
        const HiddenUI hidden;
        // Levels count from 1 and chats from 0: level 2 takes m_OverChat[1]. Level 0 takes the
        // first chat as well.
        const int scene = std::clamp(m_KeyLevel, 1, kLevels) - 1;
        if (scene < std::ssize(m_OverChat) && !m_OverChat[scene].empty())
            co_await ChatNoSave(m_OverChat[scene]);
        if (m_KeyLevel >= kLevels || m_KeyLevel >= std::ssize(m_KeyCount)) {
            co_await Passage();
            // The base is named in the unlock below because this class's own LockOpen would only
            // start LevelEnd again.
            m_IsEnding = false;
            // The one real unlock, with its rewards.
            LockBase::LockOpen();
            co_return;
        }
    }
    m_IsEnding = false;
    ShowSkipReset();
    SetRandomKey();
    co_await Demonstrate();
}

Routine M3VRGetAttentionLock::Passage()
{
    const std::array<const char*, 3> chats{"C3_088", "C3_089", "C3_090"};
    for (int picture = 0; picture < std::ssize(chats); ++picture) {
        co_await CurtainIn(1s);
        GameTransition::Hide({}, 300ms);
        // Pictures change behind the closed curtain and stay on until all go off together at the
        // end. A missing picture still gets its chat.
        if (picture < std::ssize(m_Passageway))
            m_Passageway[picture]->SetActive(true);
        if (picture == 0)
            SetGray(true);
        co_await ChatNoSave(chats[picture]);
    }
    co_await CurtainIn(1s);
    GameTransition::Hide({}, 300ms);
    for (const Ref<Node>& picture : m_Passageway)
        picture->SetActive(false);
    SetGray(false);
    co_await ChatNoSave("C3_091");
}

void M3VRGetAttentionLock::LockReset()
{
    LockBase::LockReset();
    // The row itself is kept, so a reset shows the same gestures again. The old showing stops
    // first, or two would run at once.
    m_Demonstration.Stop();
    m_IsDemonstrating = false;
    m_MyKeyStr.clear();
    m_Round.Again();
    if (m_Item && m_Item->IsComplete() && !m_Key.empty())
        m_Demonstration = StartRoutine(Demonstrate());
}

} // namespace lk
