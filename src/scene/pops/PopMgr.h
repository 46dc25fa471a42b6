#pragma once

#include "engine/base/Callback.h"

#include <string>
#include <vector>

namespace lk {

class PopBase;

// The stack of open pops in the game view, with one mask behind the top pop and one close button.
namespace PopMgr {

void Init();

void OpenPop(Ref<PopBase> pop);
// Makes the pop of a bag item from the chapter's item bundle; it replaces the bag pop before it.
void OpenBagPop(const std::string& bagPopId, Callback<Ref<PopBase>> callback = {});

// By default the top pop. A zoomed pop only zooms out, and a restricted one refuses.
void ClosePop(Ref<PopBase> pop = {});
// Closes zoomed and restricted pops too.
void CloseAll();
// For the end of a chapter: empties this stack and the special one.
void Clear();

// Bottom to top.
std::vector<Ref<PopBase>> OpenedPops();
Ref<PopBase> BagOpenPop();
Ref<PopBase> GetLasePopBase();
Ref<PopBase> GetLaseTwoPopBase();
bool IsHavePop();

// The HUD's skip, reset and how-to-play buttons for the top pop.
void ShowSkipReset();
void HideSkipReset();

// The shield of an evil wall is down while a pop is open.
void HideEvilWall();
void ShowEvilWall();

void SetPopMaskActive(bool value);

} // namespace PopMgr

} // namespace lk
