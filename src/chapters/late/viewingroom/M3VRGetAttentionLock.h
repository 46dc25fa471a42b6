#pragma once

#include "chapters/late/rules/GestureRound.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

class AnimBase;
class AnimatorBase;
class CanvasGroup;
class OperationItem;
struct Sprite;

// The shadow screen of the viewing room. Once the puppet is up, the puppets show a row of gestures and the player
// makes them again on the buttons below. Each right row plays the next scene of the shadow play with the drum, four
// in all; after the last, the hall as it was twenty years ago, in three pictures, ends it.
class M3VRGetAttentionLock : public LockBase {
public:
    static constexpr int kLevels = 4;

    static void Describe(Class<M3VRGetAttentionLock>& c);

    int Level() const { return m_KeyLevel; }
    const GestureRound& Round() const { return m_Round; }
    // The row is being shown, a scene plays, or a gesture is still being made: presses wait.
    bool IsBusy() const;

    void Btn_Double();
    void OnOpen() override;
    void LockOpen() override;
    void LockReset() override;

private:
    void RandomInit() override;
    Outcome Btn_TriggerClick(int gesture) override;
    bool IsWon() const override { return false; }

    // A fresh row for the level reached. False once every level has been played.
    bool SetRandomKey();
    int StoredLevel() const;
    Routine Begin();
    Routine Demonstrate();
    Routine Press(int gesture);
    Routine PlayerCG(int level);
    Routine LevelEnd();
    Routine Passage();
    Routine PlayerCGThenLevelEnd(int level);
    void RunScene(Routine scene);

    std::vector<Ref<AnimBase>> m_GetAttention;
    std::vector<int> m_KeyCount;
    std::vector<Ref<AnimBase>> m_ShadowPuppetAttention;
    Ref<Node> m_BgImage;
    Ref<CanvasGroup> m_ShadowBassDrum;
    Ref<Node> m_BassDrum;
    Ref<CanvasGroup> m_ShadowPlayCG;
    Ref<AnimatorBase> m_ShadowPlayAnim;
    Ref<OperationItem> m_Item;
    Ref<Node> m_GameOver;
    std::vector<std::string> m_OverChat;
    std::vector<Ref<Node>> m_Passageway;
    Ref<Image> m_PlaySpeed;
    std::vector<std::shared_ptr<Sprite>> m_PlaySpeedSprite;
    bool m_IsDouble = false;

    int m_KeyLevel = 0;
    GestureRound m_Round;
    std::string m_MyKeyStr;
    std::string m_KeyStr;
    bool m_IsDemonstrating = false;
    bool m_IsPlayingScene = false;
    bool m_IsEnding = false;
    RoutineHandle m_Demonstration;
};

} // namespace lk
