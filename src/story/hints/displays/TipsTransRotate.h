/*
 * Rotates two lists of parts by the same key, so that equal positions in both end at the same
 * angle.
 */
#pragma once

#include "puzzle/locks/RotateDirection.h"
#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Turns each part by as many steps as the key counts.
class TipsTransRotate : public TipsPrefabsBase {
public:
    static void Describe(Class<TipsTransRotate>& c)
    {
        c.Field("m_moveTrans", &TipsTransRotate::m_moveTrans);
        c.Field("m_MainMoveTrans", &TipsTransRotate::m_MainMoveTrans);
        c.Field("m_Power", &TipsTransRotate::m_Power);
        c.Field("m_RotateDirection", &TipsTransRotate::m_RotateDirection);
    }

protected:
    void TipsInit() override
    {
        // The angles are set outright, not added to those the part had, so running it twice gives
        // the same result. With m_Power at 45, a key value of 3 gives 135 degrees about
        // m_RotateDirection.
        const auto turn = [this](Ref<Node> part, int steps) {
            part->SetLocalAngles(
                AnglesAbout(m_RotateDirection, static_cast<float>(m_Power) * static_cast<float>(steps)));
        };
        ForEachPosition(m_moveTrans, turn);
        ForEachPosition(m_MainMoveTrans, turn);
    }

    std::vector<Ref<Node>> m_moveTrans;
    std::vector<Ref<Node>> m_MainMoveTrans;
    // Degrees to a step.
    int m_Power = 0;
    RotateDirection m_RotateDirection = RotateDirection::RotateDirectionZ;
};

} // namespace lk
