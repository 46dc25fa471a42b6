/*
 * Lays out the fourth floor of chapter 1: the landing, flat 401, the passage to 404 and the way
 * down that ends the stretch. The bicycle lock in the lobby opens the first goals here, and the
 * note and the scratch card together open 401. The tumblers in its bedroom lead to the door of
 * 402, whose pipes in turn are needed for the grille before 404. The functions only add to the
 * route, and the after flags tie their goals together.
 */
#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {
namespace {

constexpr const char* kLanding = "M1Passage4_1";
constexpr const char* kPassageEnd = "M1Passage4_2";
constexpr const char* kLivingRoom = "M1_401LivingRoom";
constexpr const char* kBedroom = "M1_401Bedroom";

} // namespace

void FourthFloor(Route& route)
{
    route.Exit(kLanding, "M1_ApartmentInterior", "Downstairs");
    route.Exit(kLanding, kLivingRoom, "Into401");
    route.Exit(kLanding, "M1_402LivingRoom", "Door402");
    route.Exit(kLanding, kPassageEnd, "Onwards");

    // OpenM1Passage4_1 is met on the way to this goal. Listing it as passing lets a hint page that
    // names this flag count as a page about the note.
    route.Add({"GetM1_Item24"}, kLanding, {.after = {"M1PIBikeLock"}, .passing = {"OpenM1Passage4_1"}},
              [](Walker& w) { w.Tap("Note"); });
    // Reading the note is no need: the pots show their colours by themselves, and the dial takes the note.
    route.Add({"M1DownstairsTips", "M1P41DoorLock"}, kLanding, {.after = {"GetM1_Item24"}}, [](Walker& w) {
        w.TapItem("M1_Item24");
        w.ClosePop();
    });
    // The second flag is that of the mailbox itself, whose goal comes after C1_202: with the
    // mailbox open, the pots have nothing left to tell.
    route.Add({"C1_202", "M1MailboxLock"}, kLanding, {.after = {"M1PIBikeLock"}}, [](Walker& w) {
        w.Tap("Pots");
        w.ClosePop();
    });
}

void Flat401(Route& route)
{
    route.Exit(kLivingRoom, kLanding, "Out");
    route.Exit(kLivingRoom, kBedroom, "IntoBedroom");
    route.Exit(kBedroom, kLivingRoom, "Out");

    route.Add({"M1P41DoorLock"}, kLanding, {.after = {"M1ScratchCard", "GetM1_Item24"}}, [](Walker& w) {
        w.Tap("Door401");
        w.Solve("M1P41DoorLock");
    });
    route.Add({"M1HTrousersLabyrinth"}, kLivingRoom, {.after = {"M1P41DoorLock"}}, [](Walker& w) {
        w.Tap("Washing");
        w.Tap("Pocket");
        w.player.Wait(2s);
        w.Look("lining");
        w.Solve("M1HTrousersLabyrinth");
    });
    route.Add({"M1401LRDoorKlotskiLock"}, kLivingRoom, {.after = {"M1HTrousersLabyrinth"}}, [](Walker& w) {
        w.Tap("BedroomDoor");
        // The item is used only while she still holds it, so the goal can be taken up again when
        // it is already in the gap.
        if (w.Holds("M1_Item5"))
            w.Use("M1_Item5", "Gap");
        w.Solve("M1401LRDoorKlotskiLock");
    });
    route.Add({"M1SteamersLock"}, kLivingRoom, {.after = {"M1P41DoorLock"}}, [](Walker& w) {
        w.Tap("Stove");
        w.Solve("M1SteamersLock");
    });
    route.Add({"M1401BTumblerToyLock"}, kBedroom, {.after = {"M1401LRDoorKlotskiLock", "M1SteamersLock"}},
              [](Walker& w) {
                  w.Tap("Tumblers");
                  // The item is selected with the close-up already open and before the solving
                  // starts, so that the lock is solved with it in hand.
                  w.Select("M1_Item28");
                  w.Solve("M1401BTumblerToyLock");
              });
    route.Add({"M1ToyChestLock"}, kBedroom, {.after = {"M1401LRDoorKlotskiLock"}}, [](Walker& w) {
        w.Tap("ToyChest");
        w.Solve("M1ToyChestLock");
    });
    route.Add({"UseM1_Item9"}, kLanding, {.after = {"M1401BTumblerToyLock"}},
              [](Walker& w) { w.Use("M1_Item9", "Door402"); });
}

void DoorOf404(Route& route)
{
    route.Exit(kPassageEnd, kLanding, "Back");
    route.Exit(kPassageEnd, "M1_404LivingRoom", "Into404");

    route.Add({"M1UnfoldLetter"}, kPassageEnd, {.after = {"M1PIBikeLock"}}, [](Walker& w) {
        w.Tap("Letter");
        w.Tap("Folded");
    });
    // The letter can be unfolded early, but looking through it takes M1_Item18 as well, so this
    // step also waits for the rucksack.
    route.Add({"LookLetterPaper"}, kPassageEnd, {.after = {"M1UnfoldLetter", "M1RucksackLock"}}, [](Walker& w) {
        w.Tap("Letter");
        w.TapItem("M1_Item18");
        w.Tap("LookThrough");
        w.Look("through");
    });
    route.Add({"UseM1_Item10"}, kPassageEnd, {.after = {"M1WaterPipeLock"}},
              [](Walker& w) { w.Use("M1_Item10", "Grille"); });
    route.Add({"M1Door404Lock"}, kPassageEnd, {.after = {"LookLetterPaper", "UseM1_Item10"}}, [](Walker& w) {
        w.Tap("Door404");
        w.Solve("M1Door404Lock");
    });
}

// The way to the landing leads past the girl in red.
void WayDown(Route& route)
{
    // The end has no flag of its own to reach, and a hint page without a condition is matched to
    // it for that reason.
    route.End(kLanding, {.after = {"UseM1_Item58"}, .passing = {"M1GhostCG"}}, [](Walker& w) { w.Tap("WayDown"); });
}

} // namespace lk::stretches
