#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// Pictures that a tap fades in or out, each by itself. Show the right ones, and only those, to open.
class LockImageShowBase : public LockBase {
public:
    static void Describe(Class<LockImageShowBase>& c);

    void LockReset() override;

protected:
    void InitOnce() override;
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int index) override;
    // The pictures that there are must be right.
    bool IsWon() const override;

private:
    void InitImage();

    // The pictures, and how the room shows them.
    std::vector<Ref<Image>> m_SpriteImage;
    std::vector<Ref<Image>> m_MainSpriteImage;
};

} // namespace lk
