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

    route.Add({"GetM1_Item24"}, kLanding, [](Walker& w) { w.Tap("Note"); });
    route.Add({"M1DownstairsTips", "M1MailboxLock"}, kLanding, [](Walker& w) {
        w.TapItem("M1_Item24");
        w.ClosePop();
        w.Tap("Pots");
        w.ClosePop();
    });
}

void Flat401(Route& route)
{
    route.Exit(kLivingRoom, kLanding, "Out");
    route.Exit(kLivingRoom, kBedroom, "IntoBedroom");
    route.Exit(kBedroom, kLivingRoom, "Out");

    route.Add({"M1P41DoorLock"}, kLanding, [](Walker& w) {
        w.Tap("Door401");
        w.Solve("M1P41DoorLock");
    });
    route.Add({"M1HTrousersLabyrinth"}, kLivingRoom, [](Walker& w) {
        w.Tap("Washing");
        w.Tap("Pocket");
        w.player.Wait(2s);
        w.Look("lining");
        w.Solve("M1HTrousersLabyrinth");
    });
    route.Add({"M1401LRDoorKlotskiLock"}, kLivingRoom, [](Walker& w) {
        w.Tap("BedroomDoor");
        if (w.Holds("M1_Item5"))
            w.Use("M1_Item5", "Gap");
        w.Solve("M1401LRDoorKlotskiLock");
    });
    route.Add({"M1SteamersLock"}, kLivingRoom, [](Walker& w) {
        w.Tap("Stove");
        w.Solve("M1SteamersLock");
    });
    route.Add({"M1401BTumblerToyLock"}, kBedroom, [](Walker& w) {
        w.Tap("Tumblers");
        w.Select("M1_Item28");
        w.Solve("M1401BTumblerToyLock");
    });
    route.Add({"M1ToyChestLock"}, kBedroom, [](Walker& w) {
        w.Tap("ToyChest");
        w.Solve("M1ToyChestLock");
    });
    route.Add({"UseM1_Item9"}, kLanding, [](Walker& w) { w.Use("M1_Item9", "Door402"); });
}

void DoorOf404(Route& route)
{
    route.Exit(kPassageEnd, kLanding, "Back");
    route.Exit(kPassageEnd, "M1_404LivingRoom", "Into404");

    route.Add({"LookLetterPaper"}, kPassageEnd, [](Walker& w) {
        w.Tap("Letter");
        if (!w.IsDone("M1UnfoldLetter"))
            w.Tap("Folded");
        w.TapItem("M1_Item18");
        w.Tap("LookThrough");
        w.Look("through");
    });
    route.Add({"UseM1_Item10"}, kPassageEnd, [](Walker& w) { w.Use("M1_Item10", "Grille"); });
    route.Add({"M1Door404Lock"}, kPassageEnd, [](Walker& w) {
        w.Tap("Door404");
        w.Solve("M1Door404Lock");
    });
}

// The way to the landing leads past the girl in red.
void WayDown(Route& route)
{
    route.End(kLanding, [](Walker& w) { w.Tap("WayDown"); });
}

} // namespace lk::stretches
