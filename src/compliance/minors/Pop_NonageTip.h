#pragma once

#include "compliance/overlay/FlowPopup.h"

namespace lk {

// Minors may play from 20:00 to 20:59 on Fridays, weekends and holidays. At any other time this popup covers the game,
// and its only way out is to quit.
class Pop_NonageTip : public FlowPopup<Pop_NonageTip> {
public:
    static void Describe(Class<Pop_NonageTip>& c);

    // Whole years by the device's calendar; 0 for an unsound number.
    static int CalculateAge(std::string_view idNumber);
    static bool IsMinor(std::string_view idNumber);

    // The close action runs when the player may play. The first call also has every later resume checked.
    static void IfNeedOpen(Action closeAction);
    static void IsNotNonageTimeOpen(Action closeAction);
    static void Open(Action closeAction);

private:
    void Btn_Know();
};

} // namespace lk
