#pragma once

#include "data/records/GameDataMgr.h"
#include "story/phone/Window_Phone.h"

namespace lk {

// Puts the phone behind its passcode. A replay shares the phone of the real game, and leaves it as it is.
inline void LockPhone()
{
    if (!GameDataMgr::isReview)
        GameDataMgr::SetPhoneType(PhoneType::Locked);
}

} // namespace lk
