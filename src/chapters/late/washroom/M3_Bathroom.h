#pragma once

#include "puzzle/rooms/MPanelBase.h"

namespace lk {

class M3BM1_404DiningRoom;
class M3_FindCoinFreeGame;

// The third floor's washroom, where chapter 3 begins. Each opening passes its ad gate; the first time, Su Li sees
// Xiaoman's table again and the passages she came by, and then the wet footprints that lead to a coin.
class M3_Bathroom : public MPanelBase {
public:
    static void Describe(Class<M3_Bathroom>& c);

    void Opened() override;
    void Close() override;

    void WaterPlayerSound();
    void WaterCloseSound();

    static constexpr int kAdGate = 1;
    static constexpr const char* kOpeningSeen = "M3_BathroomCG";

private:
    void PlayerCG();
    void BeginCG();
    Routine Opening();
    Routine FirtIn();

    Ref<M3_FindCoinFreeGame> m_CoinGame;
    Ref<M3BM1_404DiningRoom> m_M3BM1_404DiningRoom;
    Ref<Node> m_Passage1A;
    Ref<Node> m_Passage2A;
};

} // namespace lk
