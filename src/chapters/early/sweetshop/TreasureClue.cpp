/*
 * Shows the figures of the stall's saved answer as coloured images scattered over a sheet.
 * DrawTreasures reads the answer, then reads or draws the saved places, and fills the images from
 * both, so every view that shares the records shows the same layout.
 */
#include "chapters/early/sweetshop/TreasureClue.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/ui/graphics/Image.h"

#include <numeric>

namespace lk {
namespace {

constexpr std::string_view kAnswerKey = "M2SIDoughFigurineLockm_Key";
constexpr std::string_view kPlacesKey = "M2SIDoughFigurineLockm_PositKey";

// Sorts a copy and compares it with 0 to count - 1: {2, 0, 1} passes for 3, {0, 0, 2} does not.
bool IsPermutationOf(const std::vector<int>& places, std::size_t count)
{
    std::vector<int> sorted = places;
    std::ranges::sort(sorted);
    std::vector<int> expected(count);
    std::iota(expected.begin(), expected.end(), 0);
    return sorted == expected;
}

} // namespace

std::optional<std::vector<int>> TreasureClue::Answer()
{
    return GameDataMgr::GetIntArray(kAnswerKey);
}

void TreasureClue::DrawTreasures() const
{
    // Hiding comes first, so that the images stay hidden if there is no answer yet or a slot is
    // skipped below.
    for (const Ref<Image>& treasure : m_TreasureImage)
        treasure->GetNode().SetActive(false);
    const std::optional<std::vector<int>> answer = Answer();
    if (!answer)
        return;

    std::vector<int> places = GameDataMgr::GetIntArray(kPlacesKey).value_or(std::vector<int>{});
    // The places are a shuffle of the slots; one that does not fit this drawing is drawn again.
    if (places.size() != answer->size() || !IsPermutationOf(places, answer->size())) {
        places.resize(answer->size());
        std::iota(places.begin(), places.end(), 0);
        // Shuffles from the back; the partner may be the element itself, so a place can stay where
        // it was.
        for (std::size_t i = places.size(); i > 1; --i)
            std::swap(places[i - 1], places[static_cast<std::size_t>(Random::Range(0, static_cast<int>(i)))]);
        GameDataMgr::SaveIntArray(kPlacesKey, places);
    }

    for (std::size_t i = 0; i < m_TreasureImage.size() && i < answer->size(); ++i) {
        const int figure = (*answer)[i];
        const int place = places[i];
        // A number without a sprite or position leaves out only its own image.
        if (figure < 0 || figure >= std::ssize(m_TreasureSprite) || place < 0 || place >= std::ssize(m_Positon))
            continue;
        const Ref<Image> treasure = m_TreasureImage[i];
        treasure->GetNode().SetActive(true);
        treasure->SetSprite(m_TreasureSprite[figure]);
        treasure->SetNativeSize();
        // With answer {2, 0, 1} and places {1, 2, 0}, image 0 gets sprite 2, colour 0 and position
        // 1.
        if (i < m_ItemColor.size())
            treasure->SetColor(m_ItemColor[i]);
        treasure->GetNode().SetWorldPosition(m_Positon[place]->WorldPosition());
    }
}

} // namespace lk
