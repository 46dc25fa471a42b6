/*
 * Covers the yard, the lobby and the phone of chapter 1, from the first message to the scratch
 * card. The rucksack and the phone's thread lead to the gate, and behind it the cash box leads to
 * the bicycle, which opens the way upstairs. The mailbox waits for the pots on the landing, so the
 * walk comes back down for it. WakePhone also serves the bedroom of 404.
 */
#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "data/records/GameDataMgr.h"
#include "story/phone/Window_Phone.h"

namespace lk::stretches {
namespace {

constexpr const char* kYard = "M1_ApartmentExternal";
constexpr const char* kLobby = "M1_ApartmentInterior";

void EnterPasscode(Walker& w)
{
    w.Tap("TurnOver");
    w.player.Wait(2s);
    w.Look("back");
    w.Tap("TurnBack");
    w.player.Wait(2s);
    for (const char* key : {"Key0", "Key7", "Key1", "Key5"})
        w.Tap(key);
    // Waits for any state but Locked, since the phone may turn out to be flat once the code is in.
    w.WaitUntil([] { return GameDataMgr::GetPhoneType() != PhoneType::Locked; }, "the phone to unlock");
}

// Looks at the clue as a player would, and then opens the lock.
void SolveByClue(Walker& w, std::string_view clue, std::string_view hotspot, std::string_view lock)
{
    w.Tap(clue);
    w.ClosePop();
    w.Tap(hotspot);
    w.Solve(lock);
}

} // namespace

void WakePhone(Walker& w)
{
    w.Tap("Window_Main/Phone");
    if (GameDataMgr::GetPhoneType() == PhoneType::Locked)
        EnterPasscode(w);
    // The state is read again instead of being an else to the test above: a phone that was locked
    // may now show NoPower, and then needs both steps in one call.
    if (GameDataMgr::GetPhoneType() == PhoneType::NoPower)
        w.Use("M1_Item0", "FlatScreen");
}

void Outside(Route& route)
{
    route.Exit(kYard, kLobby, "Gateway");

    const auto openRucksack = [](Walker& w) { SolveByClue(w, "Chalk", "Rucksack", "M1RucksackLock"); };
    // A replay finds the phone as the real game left it, which may be flat.
    const auto charged = [] {
        // A flat phone with the rucksack still shut gives false, so the thread waits for the
        // rucksack. A locked phone gives true, as WakePhone can enter the code.
        return GameDataMgr::GetPhoneType() != PhoneType::NoPower || Walker::IsDone("M1RucksackLock");
    };
    // The lambda copies openRucksack, a local that is gone by the time the goal is played; a
    // capture by reference would dangle.
    route.Add({"P1_003"}, kYard, {.passing = {"PhoneUnlocked"}, .when = charged}, [=](Walker& w) {
        if (GameDataMgr::GetPhoneType() == PhoneType::NoPower && !Walker::IsDone("M1RucksackLock"))
            return openRucksack(w);
        WakePhone(w);
        w.ReadThread("P1_003");
        w.player.Wait(1.5s);
    });
    route.Add({"M1RucksackLock"}, kYard, openRucksack);
    route.Add({"P1_003_2"}, kYard, {.after = {"P1_003", "M1RucksackLock"}}, [](Walker& w) {
        WakePhone(w);
        w.ReadThread("P1_003");
    });
    route.Add({"M1GateLock"}, kYard, {.after = {"P1_003_2", "M1RucksackLock"}}, [](Walker& w) {
        w.Tap("Keypad");
        w.Solve("M1GateLock");
    });
}

void Lobby(Route& route)
{
    route.Exit(kLobby, kYard, "Outside/Picture");
    route.Exit(kLobby, "M1Passage4_1", "M1_ApartmentInterior/Stairs");

    route.Add({"M1AAbacusLock"}, kLobby, {.after = {"M1GateLock"}, .passing = {"OpenM1_ApartmentInterior"}},
              [](Walker& w) { SolveByClue(w, "Book", "CashBox", "M1AAbacusLock"); });
    route.Add({"M1PIBikeLock"}, kLobby, {.after = {"M1AAbacusLock"}, .passing = {"UseM1_Item2"}}, [](Walker& w) {
        w.Tap("Bicycle");
        // The rust may have been dealt with before a walk was broken off. Using the item again is
        // then skipped, and only the lock is left.
        if (!Walker::IsDone("UseM1_Item2"))
            w.Use("M1_Item2", "Rust");
        w.Solve("M1PIBikeLock");
    });
}

void Mailbox(Route& route)
{
    route.Add({"M1MailboxLock"}, kLobby, {.after = {"C1_202"}}, [](Walker& w) {
        w.Tap("Mailbox");
        w.Solve("M1MailboxLock");
    });
    // The mailbox alone is not enough: the cash box must be open too before M1_Item3 is selected
    // for the foil.
    route.Add({"M1ScratchCard"}, kLobby, {.after = {"M1MailboxLock", "M1AAbacusLock"}}, [](Walker& w) {
        w.Tap("Post");
        w.Select("M1_Item3");
        w.Scratch("Foil", "M1ScratchCard", 40);
        w.Look("scratched");
    });
    route.Add({"GetM1_Item4"}, kLobby, {.after = {"M1ScratchCard"}}, [](Walker& w) {
        w.Tap("Post");
        w.Tap("Card/Face");
    });
}

} // namespace lk::stretches
