/*
 * Loads or draws the row of fish and their colours, saves both under the lock's own name, and
 * shows them as sprites. RandomInit settles the numbers and colours first, and ShowFish then turns
 * them into pictures.
 */
#include "chapters/late/rooftop/M4RAquariumLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr int kBlackFish = 6;

} // namespace

void M4RAquariumLock::Describe(Class<M4RAquariumLock>& c)
{
    c.Field("m_Goldfish", &M4RAquariumLock::m_Goldfish);
    c.Field("m_TypeKey", &M4RAquariumLock::m_TypeKey);
    c.Field("m_BlackGoldfish", &M4RAquariumLock::m_BlackGoldfish);
    c.Field("m_RedGoldfish", &M4RAquariumLock::m_RedGoldfish);
}

// The drawer's answer is laid over the fish every time, so that a basin seen before the drawer drew its answer never
// keeps a false clue.
void M4RAquariumLock::RandomInit()
{
    const int length = static_cast<int>(m_MyKey.size());
    const std::string fishKey = m_OperationName + "m_Key";
    const std::string colourKey = m_OperationName + "m_TypeKey";
    std::vector<int> fish = GameDataMgr::GetIntArray(fishKey).value_or(std::vector<int>{});
    // A missing save, or one of another length, is drawn afresh, so that there is one fish for
    // each place in the key.
    if (std::ssize(fish) != length)
        fish = GetRandom(length, m_MaxKey);
    if (const std::optional<std::vector<int>> drawer = GameDataMgr::GetIntArray(kDrawerKey)) {
        // If the drawer holds 6 numbers, fish 0 to 5 take them and fish 6 onward keep their own.
        for (int i = 0; i < std::ssize(*drawer) && i < std::ssize(fish); ++i)
            fish[i] = (*drawer)[i];
    }
    GameDataMgr::SaveIntArray(fishKey, fish);
    m_Fish = fish;

    std::vector<int> colours = GameDataMgr::GetIntArray(colourKey).value_or(std::vector<int>{});
    if (std::ssize(colours) != length) {
        colours = GetRandom(length, 2);
        GameDataMgr::SaveIntArray(colourKey, colours);
    }
    m_TypeKey = colours;

    LockBase::RandomInit();
    // Assigned after the base has run, so that m_RandomKey ends equal to the fish on show.
    m_RandomKey = m_Fish;
    ShowFish();
}

void M4RAquariumLock::ShowFish()
{
    for (int i = 0; i < std::ssize(m_Goldfish) && i < std::ssize(m_Fish); ++i) {
        const int value = m_Fish[i];
        const bool red = i == kBlackFish || (i > kBlackFish && i < std::ssize(m_TypeKey) && m_TypeKey[i] == 1);
        const auto& sprites = red ? m_RedGoldfish : m_BlackGoldfish;
        // The two colours have separate sprite lists, so the range is tested against the one
        // chosen.
        if (value < 0 || value >= std::ssize(sprites) || !m_Goldfish[i])
            continue;
        m_Goldfish[i]->SetSprite(sprites[value]);
        m_Goldfish[i]->SetNativeSize();
    }
}

} // namespace lk
