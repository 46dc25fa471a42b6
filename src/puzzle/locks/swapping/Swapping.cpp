/*
 * Two taps exchange two values here, while the caller owns the values, the tiles and the chosen
 * place. The drawing functions read that state and never change it, so they have to run after Tap.
 */
#include "puzzle/locks/swapping/Swapping.h"

#include "engine/ui/graphics/Outline.h"

namespace lk::Swapping {

Outcome Tap(std::vector<int>& values, int& chosen, int place)
{
    if (chosen == kNoChoice) {
        chosen = place;
        return Outcome::Refused;
    }
    // The choice is cleared before the values are touched, so the next tap starts a new pair.
    const int first = std::exchange(chosen, kNoChoice);
    std::swap(values.at(first), values.at(place));
    return first == place ? Outcome::Refused : Outcome::Moved;
}

void TintChosen(std::span<const Ref<Image>> tiles, int chosen)
{
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    // kNoChoice is -1 and matches no place, so every tile turns white.
    for (int place = 0; place < std::ssize(tiles); ++place)
        tiles[place]->SetColor(place == chosen ? kGrey : kWhite);
}

void OutlineChosen(std::span<const Ref<Image>> tiles, int chosen)
{
    for (int place = 0; place < std::ssize(tiles); ++place) {
        tiles[place]->GetComponent<OutlineEx>()->SetShowOutline(place == chosen);
        if (place == chosen)
            tiles[place]->GetNode().SetAsLastSibling();
    }
}

void ShowPictures(std::span<const Ref<Image>> tiles, const std::vector<std::shared_ptr<Sprite>>& pictures,
                  std::span<const int> key, TileSize size)
{
    // Tiles beyond the end of the key keep the sprite they have.
    for (std::size_t place = 0; place < std::min(tiles.size(), key.size()); ++place) {
        tiles[place]->SetSprite(pictures.at(key[place]));
        if (size == TileSize::Native)
            tiles[place]->SetNativeSize();
    }
}

} // namespace lk::Swapping
