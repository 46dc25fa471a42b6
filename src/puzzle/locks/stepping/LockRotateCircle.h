#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/stepping/RingBoard.h"

namespace lk {

struct Sprite;

// Beads on three rings, of which the two small ones cross the large one. A tap turns a ring by one place, and beads
// change rings where they cross. Bring every place its own colour.
class LockRotateCircle : public LockBase {
public:
    static void Describe(Class<LockRotateCircle>& c);

    void LockReset() override;

    RingBoard Board() const { return {FirstKey, {circleDot1, circleDot2, circleDot3}}; }

    Key TrueKey;

private:
    using Dots = std::vector<Ref<Node>>;

    void Start() override { Init(); }
    void InitOnce() override;
    Outcome Btn_TriggerClick(int ring) override;
    bool IsWon() const override { return FirstKey == TrueKey; }

    void CenterRotateKey(int ring);
    void CenterRotate(int ring);
    void SetSprite();

    std::vector<Ref<Image>> dot;
    std::vector<std::shared_ptr<Sprite>> dotSprite;
    Key FirstKey;
    Key ResetKey;
    bool isComplete = false;

    // Each ring's places, and the dots that start on them. A dot moves on to the next in its list and a colour to the
    // place before, so the two lists run opposite ways round.
    Key circleDot1, circleDot2, circleDot3;
    Dots circleDotRotate1, circleDotRotate2, circleDotRotate3;

    std::array<Dots, RingBoard::kRings> m_Dots;
    std::array<std::vector<Vec2>, RingBoard::kRings> ResetDotRotatePos;
};

} // namespace lk
