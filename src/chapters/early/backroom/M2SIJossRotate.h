#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Image;
class OperationItem;

// The incense burner on the shop's shrine, between two beasts' heads. Once the incense is in, a press on a head spins
// the burner a full turn, one way for the left head and the other for the right; press them in the order of the paw
// prints on the altar cloth. Only the presses since the close-up opened count, and any run of them that holds the
// order opens it.
//
// The same close-up carries the lantern that clears the mist, and the eye that shows where it goes.
class M2SIJossRotate : public LockBase {
public:
    static void Describe(Class<M2SIJossRotate>& c);

    void OnOpen() override;
    void OpenEye(int eye);

    std::string m_KeyStr;
    std::string m_MyKeyStr;
    bool m_IsAction = false;

protected:
    void InitOnce() override;
    Outcome Btn_TriggerClick(int head) override;
    bool IsWon() const override;

private:
    Routine EyeVision(int eye);
    void ClickEvilWall();

    Ref<Node> m_moveTrans;
    Ref<OperationItem> m_Item;
    std::vector<Ref<Node>> m_HeadTrans;
    std::vector<Ref<Node>> m_HeadMoveTrans;
    std::vector<Vec2> m_InitPosit;
    Ref<Node> m_EyeObject;
    std::vector<Ref<Image>> m_EyeImage;
    Ref<Node> m_Altar;
    Ref<OperationItem> m_EvilWall;
};

} // namespace lk
