#pragma once

#include "engine/base/Callback.h"

namespace lk {

class Text;

// Hints and skips cost gold in some builds and one rewarded ad in the others. `paid` runs only once they are paid for.
namespace Payment {

void ForHint(int gold, Action paid);
void ForItemTip(int gold, Action paid);
void ForSkip(int gold, Action paid);

// Keeps the text at the player's balance for as long as it exists.
void ShowBalanceIn(Ref<Text> text);
void AnnounceBalance();

// Where gold is earned. With `pointAtIt` a finger shows how.
void OpenStore(bool pointAtIt = false);

} // namespace Payment

} // namespace lk
