#pragma once

#include "scene/records/ChatTips.h"

namespace lk {

// Until the listed operations are done, a lock takes only so many taps; 0 means any number.
struct TouchNumberRestriction {
    static void Describe(Class<TouchNumberRestriction>& c);

    std::string m_RestrictionName;
    int m_TouchMaxCount = 3;
    ChatTips m_RestrictionChat;
    int m_TouchCount = 0;
};

// Until the listed operations are done, a lock refuses even the right answer.
struct CompleteRestrict {
    static void Describe(Class<CompleteRestrict>& c);

    std::string m_RestrictionName;
    ChatTips m_RestrictionChat;
};

} // namespace lk
