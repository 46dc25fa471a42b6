#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class LockSpriteBase;
class M3LRLadiesItem;
struct Sprite;

// Flip cards in two rows on the ladies' room mirror. A tap folds a card over to the next symbol of its row; both rows
// must show the answer, each in its own set of symbols. The mirror also carries, as a clue, the answer of a wheel
// lock of the same room, which must be set up before this one.
class M3LRLadiesLock : public LockBase {
public:
    static void Describe(Class<M3LRLadiesLock>& c);

    void OnOpen() override;

    // The row of trigger i, and its value.
    int ValueOf(int card) const;

private:
    void InitOnce() override;
    void RandomInit() override;
    Outcome Btn_TriggerClick(int card) override;
    bool IsWon() const override;
    void LockOpen() override;
    void LockReset() override;

    int Symbols() const { return static_cast<int>(m_IconUpSprite.size()); }
    void ShowCards();
    void ShowClue();

    std::vector<Ref<M3LRLadiesItem>> m_M3LRLadiesItem;
    std::vector<std::shared_ptr<Sprite>> m_IconUpSprite;
    std::vector<std::shared_ptr<Sprite>> m_IconDownSprite;
    Key m_MyKey2;
    std::vector<Ref<Image>> m_ShowImage;
    Ref<LockSpriteBase> m_LockSpriteBase;
};

} // namespace lk
