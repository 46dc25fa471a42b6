#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/dragging/TowerBoard.h"

namespace lk {

struct Sprite;

// Six rings on three posts in passage 3_1, a Tower of Hanoi that starts from a drawn position. Tap a post to lift its
// top ring, and another to set it down there: never on a smaller ring. Stack all six on the third post to open it.
// The key is the layout, six levels a post, bottom first: a ring's number, or -1 where none is.
class M3P3_1HanrotaLock : public LockBase {
public:
    static constexpr int kLevels = 6;
    static constexpr int kPosts = 3;
    static constexpr int kNone = -1;

    static void Describe(Class<M3P3_1HanrotaLock>& c);

    TowerBoard Board() const;
    // The post whose top ring is lifted, if one is.
    std::optional<int> Lifted() const { return m_LastIndex < 0 ? std::nullopt : std::optional(m_LastIndex); }

private:
    void RandomInit() override;
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int post) override;
    bool IsWon() const override;
    void LockOpen() override;
    void LockReset() override;

    void LayOut(const TowerBoard& board);
    void ShowGoal();
    Vec2 PlaceOf(int post, int level) const;
    Ref<Node> RingNode(int ring) const;

    std::vector<Ref<Image>> m_HanrotaImage;
    std::vector<std::shared_ptr<Sprite>> m_HanrotaSprite;
    // The heights of the levels, from the rings' places in the scene, lowest first.
    std::vector<float> m_LevelY;
    int m_LastIndex = -1;
};

} // namespace lk
