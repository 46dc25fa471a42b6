#pragma once

#include "core/extensions/CustomArrays.h"
#include "puzzle/locks/wheels/LockSpriteBase.h"

namespace lk {

// The money box behind the counter: four wheels of the twelve signs. Its answer follows from where the sugar
// painter's wheel stopped: the left pair are the two friends of that sign on the calendar's triangles, the right pair
// the two friends of the sign across the wheel from it. Each pair opens in either order.
//
// The answer is fixed the first time the box is set up in a chapter, and does not follow the painter's wheel after.
class M2SIZodiacLock : public LockSpriteBase {
public:
    static void Describe(Class<M2SIZodiacLock>& c);

    // Where the sugar painter's wheel stopped, as read at set-up.
    int m_SugarIndex = 0;

protected:
    void RandomInit() override;
    bool IsWon() const override;

private:
    void SetKeyValue();

    std::vector<CustomArrays> m_ZodiacIndex;
};

} // namespace lk
