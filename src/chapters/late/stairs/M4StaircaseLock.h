#pragma once

#include "chapters/late/StaircaseClimb.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

class Image;
class M4Staircase;
class SetTextId;
struct Sprite;

// The endless stairs. A word of the couplet is written on every step; the buttons climb one, two or three steps, and
// the word under her feet after a climb is her next answer. Land on the words that Xiaoman marked on the couplet, in
// the order of her marks from one to ten. A second wrong landing, or ten climbs that are not all right or made before
// the couplet is whole and Granny He's slip is read, and she falls back to the landing.
//
// The answer (fourteen different words, of which ten are climbed) and the words on the steps are drawn once and kept.
class M4StaircaseLock : public LockBase {
public:
    static void Describe(Class<M4StaircaseLock>& c);

    void OnOpen() override;
    void LockOpen() override;
    void LockReset() override;

    // Draws the answer and the steps again.
    void RandomKey();
    // Word image i shows the word on the step i over the one under her feet.
    void UpdateWord(int value);
    // Xiaoman's marks beside the words of both couplets.
    void UpdateCouplet();

    const StaircaseClimb& Climb() const { return m_Climb; }
    // The couplet is whole and Granny He's slip has been read: until then even a right climb falls.
    bool IsReady() const;

protected:
    void InitOnce() override;
    void RandomInit() override;
    Outcome Btn_TriggerClick(int index) override;
    bool IsWon() const override;

private:
    // Back to the bottom of the stairs, with the same answer and steps.
    void InitLock();
    Routine Climbing(int steps, StaircaseClimb::Outcome outcome);
    Routine OneStep();
    void StaircaseInit();
    void BackdropTransInit();
    bool Fits(const Key& answer, const Key& steps) const;

    std::vector<Vec2> m_InitStaircasePosion;
    std::vector<Vec3> m_InitStaircaseScale;
    std::vector<Ref<Node>> m_StaircaseTrans;
    std::vector<Ref<Node>> m_BackdropTrans;
    std::vector<Vec2> m_InitBackdropPosion;
    // The words: a text id for each, its number following the prefix.
    std::string m_WordText = "T4_0_10_";
    int m_Words = 14;
    std::vector<Ref<SetTextId>> m_WordImage;
    std::vector<Ref<Image>> m_CoupletImage;
    std::vector<Ref<Image>> m_MainCoupletImage;
    std::vector<std::shared_ptr<Sprite>> m_CoupletSprite;
    Ref<M4Staircase> m_M4Staircase;
    std::string m_StepSound = "FootStep";
    // Done before the last climb may open the door: the couplet whole, and the slip read.
    std::string m_ReadyFlags = "OpenM4_Item44,M4SCouplets";

    StaircaseClimb m_Climb;
};

} // namespace lk
