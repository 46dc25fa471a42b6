#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

// Parts that a tap gives their next colour. Give each the right one to open.
// Seen again later, a solved lock has the second colour all over.
class LockColorBase : public LockBase {
public:
    static void Describe(Class<LockColorBase>& c);

    void LockReset() override;

protected:
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int part) override;
    // The parts that there are must be right.
    bool IsWon() const override;

private:
    void PaintAll();
    void Paint(int part, int value);

    // The parts, and two sets of them in the room.
    std::vector<Ref<Image>> m_ColorImage;
    std::vector<Ref<Image>> m_MainColorImage;
    std::vector<Ref<Image>> m_Main2ColorImage;
    std::vector<Color> m_ColorVaule;
};

} // namespace lk
