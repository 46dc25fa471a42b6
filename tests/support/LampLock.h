#pragma once

#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/KeyLock.h"

namespace lk {

// Lamps on a board. A tap flips one lamp and those wired to it; light them all to open.
class LampLock : public KeyLock {
public:
    static void Describe(Class<LampLock>& c)
    {
        c.Field("m_Lamps", &LampLock::m_Lamps);
        c.Field("m_Wires", &LampLock::m_Wires);
    }

private:
    Outcome Btn_TriggerClick(int lamp) override
    {
        for (int wired : m_Wires.at(lamp))
            m_MyKey.at(wired) ^= 1;
        Show(m_MyKey);
        return Outcome::Moved;
    }

    void Show(std::span<const int> lit) override
    {
        for (std::size_t lamp = 0; lamp < lit.size(); ++lamp)
            m_Lamps.at(lamp)->SetActive(lit[lamp] != 0);
    }

    std::vector<Ref<Image>> m_Lamps;
    std::vector<std::vector<int>> m_Wires;
};

} // namespace lk
