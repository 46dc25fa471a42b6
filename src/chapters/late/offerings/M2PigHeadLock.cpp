/*
 * Shows each plate of the offering table as a count, by making its first fruit opaque and the rest
 * transparent.
 */
#include "chapters/late/offerings/M2PigHeadLock.h"

#include "engine/ui/graphics/Image.h"

namespace lk {

void M2PigHeadLock::Describe(Class<M2PigHeadLock>& c)
{
    c.Field("m_FruitArray", &M2PigHeadLock::m_FruitArray);
}

void M2PigHeadLock::Show(std::span<const int> key)
{
    for (int plate = 0; plate < std::ssize(key) && plate < std::ssize(m_FruitArray); ++plate) {
        const std::vector<Ref<Image>>& fruit = m_FruitArray[plate].ImageArray;
        // A count of 2 shows fruit 0 and 1; a count of 0 shows an empty plate.
        for (int laid = 0; laid < std::ssize(fruit); ++laid)
            fruit[laid]->SetAlpha(laid < key[plate] ? 1.0f : 0.0f);
    }
}

} // namespace lk
