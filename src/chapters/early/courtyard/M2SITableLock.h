#pragma once

#include "chapters/early/TwoHalves.h"
#include "core/extensions/CustomArrays.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

class M2SIFlowerItem;
class M2SIVaseItem;
struct Sprite;

// Granny He's table of vases, wider than the view. Each vase wants a number, shown by the little figures on it, and
// takes two flowers: a round vase counts the sum of their petals, a narrow-waisted one the difference. Pick a flower
// and tap a vase to put it in; tap a vase with nothing picked to empty it. Every vase right and no flower left over
// opens it.
class M2SITableLock : public LockBase {
public:
    static void Describe(Class<M2SITableLock>& c);

    void LockOpen() override;
    void LockReset() override;

    void Btn_TouchVase(int vase);
    void Btn_OpenLeft();
    void Btn_OpenRight();
    // 0 pages to the right half, 1 to the left.
    void Btn_MovePage(int page, Action done = {});

    std::vector<Ref<M2SIVaseItem>> m_M2SIVaseItem;
    std::vector<Ref<M2SIFlowerItem>> m_FlowerItem;
    std::vector<int> m_KeyValue;
    int m_FlowerIndex = -1;
    bool m_IsRight = false;
    // A flower on its way into a vase or back to the table.
    int m_Flying = 0;

    static constexpr float kHalfX = 320;

protected:
    void RandomInit() override;
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int flower) override;
    bool IsWon() const override;

private:
    void PutIn(int flower, int vase);
    void GiveBack(int vase, int slot);
    void ShowCounts(bool fromNumbers);
    void ShowCount(int vase, int count);
    void Lift(int flower, bool up);
    void ShowOutlines(bool shown);
    TwoHalves Halves();

    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    bool m_IsChoose = false;
    std::vector<Ref<Node>> m_MoveObject;
    Ref<Node> m_BackdropTrans;
    std::vector<int> TmpeKey{8, 2, 5, 6};
    std::vector<std::shared_ptr<Sprite>> m_TableFlowerSprites;
    std::vector<CustomImageArrays> m_FlowerNumber;
    std::vector<CustomImageArrays> m_MainFlowerNumber;
    bool m_IsPaging = false;
};

} // namespace lk
