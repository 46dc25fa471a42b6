#pragma once

#include "story/hints/TipsPrefabsBase.h"

namespace lk {

// Puts on each slot the piece that the key names.
class TipsImagePosition : public TipsPrefabsBase {
public:
    static void Describe(Class<TipsImagePosition>& c)
    {
        c.Field("m_moveTrigger", &TipsImagePosition::m_moveTrigger);
        c.Field("m_Triggers", &TipsImagePosition::m_Triggers);
    }

protected:
    void TipsInit() override
    {
        ForEachPosition(m_Triggers, [this](Ref<Node> slot, int value) {
            if (const auto* piece = Entry(m_moveTrigger, value))
                (*piece)->SetAnchoredPosition(slot->AnchoredPosition());
        });
    }

    // The pieces, and the slots.
    std::vector<Ref<Node>> m_moveTrigger;
    std::vector<Ref<Node>> m_Triggers;
};

} // namespace lk
