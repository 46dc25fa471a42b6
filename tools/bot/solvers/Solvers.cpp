/*
 * Keeps a table from lock class to the function that plays it, filled once on first use, and runs
 * the entry that fits a given lock. Lookup climbs from the lock's own class through its bases, so
 * one solver can serve a whole family. The tapping and waiting helpers at the end are shared by
 * the solvers.
 */
#include "bot/solvers/Solvers.h"

#include "bot/solvers/BathhouseSolvers.h"
#include "bot/solvers/BoardSolvers.h"
#include "bot/solvers/ChapterFourSolvers.h"
#include "bot/solvers/EntranceSolvers.h"
#include "bot/solvers/Flats402And404Solvers.h"
#include "bot/solvers/FourthFloorSolvers.h"
#include "bot/solvers/KeySolvers.h"
#include "bot/solvers/LateSolvers.h"
#include "bot/solvers/NightBlockSolvers.h"
#include "bot/solvers/PharmacySolvers.h"
#include "bot/solvers/SweetShopSolvers.h"
#include "bot/solvers/TopFloorSolvers.h"
#include "bot/solvers/UpperFloorSolvers.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

// Add assigns by class name, so if two groups name the same class, the later call wins.
Solvers::Solvers()
{
    AddKeySolvers(*this);
    AddDraggingSolvers(*this);
    AddSlidingSolvers(*this);
    AddSteppingSolvers(*this);
    AddSwappingSolvers(*this);
    AddEntranceSolvers(*this);
    AddFlats402And404Solvers(*this);
    AddFourthFloorSolvers(*this);
    AddNightBlockSolvers(*this);
    AddSweetShopSolvers(*this);
    AddChapterFourSolvers(*this);
    AddUpperFloorSolvers(*this);
    AddLateSolvers(*this);
    AddTopFloorSolvers(*this);
    AddPharmacySolvers(*this);
    AddBathhouseSolvers(*this);
}

const Solvers& Solvers::Instance()
{
    static const Solvers solvers;
    return solvers;
}

const Solvers::Play* Solvers::Find(const std::map<std::string_view, Play>& byClass, const LockBase& lock)
{
    // Starts at the lock's actual class, so its own entry goes before a base's. A class the
    // registry does not know yields no entry.
    for (const ClassInfo* info = ClassRegistry::Instance().Find(typeid(lock)); info; info = info->Base()) {
        if (const auto found = byClass.find(info->name); found != byClass.end())
            return &found->second;
    }
    return nullptr;
}

void Solvers::Solve(Player& player, Ref<LockBase> lock)
{
    const LockBase& target = *lock;
    // The name is copied first because the lock may be gone when the play ends; the wait below
    // counts that as opened.
    const std::string name = target.Name();
    const Play* solve = Find(Instance().m_ByClass, target);
    if (!solve)
        throw Stuck("There is no solver for " + name);
    (*solve)(player, target);
    player.WaitUntil([lock] { return !lock || lock->IsSolved(); }, name + " to open", 5s);
}

void Solvers::Prepare(Player& player, Ref<LockBase> lock)
{
    // Having no preparation is normal, so unlike Solve this does not throw.
    if (const Play* prepare = Find(Instance().m_PreparationByClass, *lock))
        (*prepare)(player, *lock);
}

void WaitUntilStill(Player& player, const LockBase& lock)
{
    player.WaitUntil([&] { return !lock.IsMoving(); }, lock.Name() + " to come to rest");
}

void TapTrigger(Player& player, const LockBase& lock, int index)
{
    // Lets a caller run on through a planned list of moves after the lock has opened.
    if (lock.IsSolved())
        return;
    player.Tap(lock.m_Triggers.at(index));
    WaitUntilStill(player, lock);
}

void CycleEachTrigger(Player& player, const LockBase& lock)
{
    constexpr int kMostValues = 64;
    for (int i = 0; i < std::ssize(lock.m_Key); ++i) {
        // The cap ends the taps on an entry that never meets its key.
        for (int taps = 0; taps < kMostValues && lock.m_MyKey.at(i) != lock.m_Key[i]; ++taps)
            TapTrigger(player, lock, i);
    }
}

} // namespace lk
