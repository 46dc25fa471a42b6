#pragma once

#include "scene/OperationBase.h"

namespace lk {

class Image;
class OperationItem;

// The wet footprints in the washroom. Through the lens the next one shows where it will fall; a tap there takes a
// step, and three steps forward end at a coin. Going back starts the count again. The coin rings the phone.
class M3_FindCoinFreeGame : public OperationBase {
public:
    static void Describe(Class<M3_FindCoinFreeGame>& c);

    void ComponentInit() override;

    void Btn_Shadow();
    void Btn_Back();
    void GetCoin();

    Ref<OperationItem> m_CloseCoinFreeGame;

private:
    void RandomShoePoist();
    void MoveBack(Action then);
    Routine CoinRings();

    Ref<Node> m_BackTrans;
    Ref<Node> m_ShoeShadow;
    Ref<Image> m_ShoeShadowImage;
    Ref<Image> m_ShoeImage;
    Ref<Node> m_FootprintParent;
    Vec2 m_MinPosit{0};
    Vec2 m_MaxPosit{0};
    int m_StepNumber = 0;
    int m_MaxStep = 3;
    int m_TouchCount = 0;
    bool m_IsLeft = false;
    bool m_IsStepping = false;
    bool m_IsRinging = false;
    Ref<Node> m_Step;
    Ref<OperationItem> m_GetCion;
};

} // namespace lk
