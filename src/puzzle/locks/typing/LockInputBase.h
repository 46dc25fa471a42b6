#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Text;

// A keypad. Type the code to open; a wrong code of full length flashes red and is wiped.
// Triggers 0 to 9 are the digits, and the three keys below follow.
class LockInputBase : public LockBase {
public:
    static constexpr int kDeleteKey = 10;
    static constexpr int kClearKey = 11;
    static constexpr int kOkKey = 12;

    static void Describe(Class<LockInputBase>& c);

    std::string Entry() const;
    // The keys are dead meanwhile.
    bool IsFlashing() const { return m_Flash.IsPlaying(); }

    std::string needString;
    // Off, the code is tried only by the OK key.
    bool autoComplete = true;

protected:
    void CloseInit() override;
    Outcome Btn_TriggerClick(int key) override;
    bool IsWon() const override;
    void OnWrongAnswer() override;

private:
    void Refuse();
    void Wipe();
    void EnableKeys(bool enabled);
    void UpdataShow();

    // The whole entry, and a text for each key typed. Both are optional.
    Ref<Text> displayText;
    std::vector<Ref<Text>> displayTexts;

    std::vector<std::string> stringList;
    std::size_t length = 0;
    Color textDefaultColor;
    Tween m_Flash;
    // The last key was OK.
    bool m_IsConfirmed = false;
};

} // namespace lk
