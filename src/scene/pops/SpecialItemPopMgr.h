#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace lk {

class PopBase;

// A second stack of pops, above the ordinary ones, for the big views of special bag items.
namespace SpecialItemPopMgr {

void Init();

void OpenPop(Ref<PopBase> pop);
// Makes the pop from the bundle and template named as the item.
void OpenBagPop(const std::string& bagPopId, Callback<Ref<PopBase>> callback = {});

// By default the top pop.
void ClosePop(Ref<PopBase> pop = {});
void CloseAll();
void Clear();

bool IsPop();
bool Holds(Ref<PopBase> pop);

void SetPopMaskActive(bool value);

} // namespace SpecialItemPopMgr

} // namespace lk
