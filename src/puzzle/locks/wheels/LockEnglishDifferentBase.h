#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Text;

// A row of slots, each with a few letters of its own. A tap brings up a slot's next letter; spell the word to open.
// Reset and Skip leave the slots as they stand.
class LockEnglishDifferentBase : public LockBase {
public:
    static void Describe(Class<LockEnglishDifferentBase>& c);

protected:
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int slot) override;
    // The slots that there are must be right.
    bool IsWon() const override;

private:
    void Show(std::span<const int> key);

    // The letters of each slot.
    std::vector<std::string> m_contentStr;
    // The slots, and how the room shows them.
    std::vector<Ref<Text>> m_text;
    std::vector<Ref<Text>> m_mainText;
};

} // namespace lk
