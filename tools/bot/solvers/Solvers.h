#pragma once

#include "bot/Player.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

// How the bot opens each class of lock. A solver finds the lock's pop open and the lock in any legal state. It reads
// the lock to decide, and acts only through the player.
class Solvers {
public:
    // Plays until the lock's unlock has begun. A class without a solver of its own takes its nearest base's.
    static void Solve(Player& player, Ref<LockBase> lock);
    // Plays what a lock asks before it offers Skip, such as the items that it takes set in; nothing for most.
    static void Prepare(Player& player, Ref<LockBase> lock);

    template <class Lock>
    void Add(void (*solve)(Player&, const Lock&))
    {
        m_ByClass[TypeName<Lock>()] = [solve](Player& player, const LockBase& lock) {
            solve(player, static_cast<const Lock&>(lock));
        };
    }

    template <class Lock>
    void AddPreparation(void (*prepare)(Player&, const Lock&))
    {
        m_PreparationByClass[TypeName<Lock>()] = [prepare](Player& player, const LockBase& lock) {
            prepare(player, static_cast<const Lock&>(lock));
        };
    }

private:
    using Play = std::function<void(Player&, const LockBase&)>;

    Solvers();
    static const Solvers& Instance();
    // The entry for the lock's class or its nearest base that has one.
    static const Play* Find(const std::map<std::string_view, Play>& byClass, const LockBase& lock);

    std::map<std::string_view, Play> m_ByClass;
    std::map<std::string_view, Play> m_PreparationByClass;
};

// Waits for the lock's running moves to end.
void WaitUntilStill(Player& player, const LockBase& lock);

// Taps a trigger and waits for the move that it starts. Does nothing once the lock is solved.
void TapTrigger(Player& player, const LockBase& lock, int index);

// For a lock where trigger i steps entry i through its values and touches no other.
void CycleEachTrigger(Player& player, const LockBase& lock);

} // namespace lk
