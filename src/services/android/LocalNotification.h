#pragma once

#include "engine/base/Callback.h"

// The phone's local notifications. The game posts none, so only a test panel listens.
namespace lk::LocalNotification {

// Told the id of a notification that was tapped.
inline Callback<int> OnClick;

} // namespace lk::LocalNotification
