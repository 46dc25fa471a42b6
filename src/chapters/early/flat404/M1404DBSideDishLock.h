#pragma once

#include "puzzle/locks/LockBase.h"
#include "scene/records/EventTrigger.h"

namespace lk {

class M1404DBHand;

// Supper at the back table, as it was every night: tap a dish to reach for it with your chopsticks. Sometimes
// somebody gets there first, and somebody always takes a turn after you; after five turns, whoever won them, supper
// is over.
class M1404DBSideDishLock : public LockBase {
public:
    static void Describe(Class<M1404DBSideDishLock>& c);

    static constexpr int m_MaxGameCount = 5;
    // The diner who plays.
    static constexpr int kPlayer = 1;

    int Turns() const { return m_GameCount; }
    bool IsTurnRunning() const { return m_Turn.IsRunning(); }
    // What the others say depends on who wins each turn, which is chance.
    std::vector<std::string> Banter() const;

protected:
    void OnOpen() override;
    Outcome Btn_TriggerClick(int dish) override;
    // Supper has no answer to find: it ends after its turns.
    bool IsWon() const override { return false; }

private:
    Routine Turn(int dish);
    Routine OtherPlayer();
    void SideDishComp();
    static int RivalFor(int dish, bool other);

    std::vector<Ref<M1404DBHand>> m_Head;
    std::vector<std::string> m_FailChat;
    std::vector<std::string> m_SuccChat;
    int m_ChatIndex = 0;
    int m_GameCount = 0;
    // A turn ends with the supper's close-up, which stops it wherever it was.
    RoutineHandle m_Turn;
    EventTrigger m_SideDishCall;
};

} // namespace lk
