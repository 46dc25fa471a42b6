#pragma once

#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/Outcome.h"

#include <span>

// What the locks share in which two taps exchange two tiles.
namespace lk::Swapping {

inline constexpr int kNoChoice = -1;

// The first tap chooses a place, which changes no value: Refused. The second ends the choice and, if it is on another
// place, exchanges the two values: Moved.
Outcome Tap(std::vector<int>& values, int& chosen, int place);

// Greys the chosen tile and no other.
void TintChosen(std::span<const Ref<Image>> tiles, int chosen);
// Shows the OutlineEx of the chosen tile and of no other, and brings that tile to the front.
void OutlineChosen(std::span<const Ref<Image>> tiles, int chosen);

enum class TileSize { Keep, Native };

// Gives each tile the picture that the key has at its place.
void ShowPictures(std::span<const Ref<Image>> tiles, const std::vector<std::shared_ptr<Sprite>>& pictures,
                  std::span<const int> key, TileSize size);

} // namespace lk::Swapping
