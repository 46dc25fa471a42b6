#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/swapping/Swapping.h"

namespace lk {

// Carved bricks in a wall. Tap two to exchange them, until the carving is whole.
class LockExchangeBrick : public LockBase {
public:
    static void Describe(Class<LockExchangeBrick>& c);

    void LockReset() override;

    // The picture on each brick: now, and in the answer.
    Key key;
    Key TrueKey;
    int m_NowSelect = Swapping::kNoChoice;

private:
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int brick) override;
    bool IsWon() const override { return IsEquals(key, TrueKey, static_cast<int>(TrueKey.size())); }

    void Show(std::span<const int> pictures);

    Key ResetKey;
    std::vector<Ref<Image>> m_Image;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

} // namespace lk
