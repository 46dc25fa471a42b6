#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/swapping/Swapping.h"

namespace lk {

class Text;

// Numbers in slots. Tap two slots to exchange their numbers, until they read as one of the answers.
class LockSwapBase : public LockBase {
public:
    static void Describe(Class<LockSwapBase>& c);

    int m_NowSelect = Swapping::kNoChoice;
    // Each is the numbers of all slots, written without a gap.
    std::vector<std::string> m_Keys;

private:
    void OpenInit() override;
    Outcome Btn_TriggerClick(int slot) override;
    bool IsWon() const override;
    void OnUnlock() override;

    std::vector<Ref<Text>> m_Texts;
};

} // namespace lk
