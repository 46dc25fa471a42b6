#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {
namespace {

constexpr const char* kRoom1 = "M4Room1";
constexpr const char* kAltar = "M4Altar";
constexpr const char* kRooftop = "M4Rooftop";

void AddLock(Route& route, const char* room, Chain chain, const char* hotspot, const char* lock)
{
    route.Add({lock}, room, std::move(chain), [=](Walker& w) {
        w.Tap(hotspot);
        w.Solve(lock);
    });
}

// Carries an item found elsewhere to where it goes, once it is in the bag.
void AddUse(Route& route, const char* room, const std::string& item, const char* onto)
{
    route.Add({"Use" + item}, room, {.when = [item] { return Walker::Holds(item); }},
              [item, onto](Walker& w) { w.Use(item, onto); });
}

} // namespace

void Altar(Route& route)
{
    route.Exit(kRoom1, kAltar, "Up");
    route.Exit(kAltar, kRoom1, "ToRoom1");
    route.Exit(kAltar, kRooftop, "RoofDoor");
    route.Exit(kRooftop, kAltar, "ToAltar");

    // The lanterns' numbers, each over a register volume, give the roof door's dials.
    route.Add({"M4ARoofDoorLock"}, kAltar, {.when = [] { return Walker::IsDone("M4R1BookLock"); }}, [](Walker& w) {
        w.Tap("Lanterns");
        w.Look("numbers");
        w.ClosePop();
        w.Tap("Dials");
        w.Solve("M4ARoofDoorLock");
    });
    AddUse(route, kAltar, "M4_Item25", "Centre");
    AddUse(route, kAltar, "M4_Item26", "WreathStand");
    // The fruit counts are the words' colours on the mortuary's lantern wall, once its lanterns hang in place.
    AddLock(route, kAltar,
            {.after = {"UseM4_Item25", "UseM4_Item26"}, .when = [] { return Walker::IsDone("M4MLanternLock"); }},
            "Plates", "M2PigHeadLock");

    route.Add({"C4_047"}, kRooftop, {.after = {"M4ARoofDoorLock"}, .passing = {"OpenM4RAquariumLock"}}, [](Walker& w) {
        w.Tap("Basin");
        w.Look("goldfish");
        w.ClosePop();
    });
    AddLock(route, kRooftop, {.after = {"M4ARoofDoorLock"}}, "Washing", "M4RWashLock");
    AddLock(route, kRooftop, {.after = {"M4ARoofDoorLock"}}, "Aerials", "M4RopeLock");
    AddLock(route, kRooftop, {.after = {"M4RopeLock"}}, "LiftLights", "M4RDoorLock");

    route.Add({"UseM4_Item20"}, kAltar, {.after = {"M4RDoorLock"}}, [](Walker& w) { w.Use("M4_Item20", "Bucket"); });
    AddLock(route, kAltar, {.after = {"UseM4_Item20"}}, "Packing", "APChatPuzzleLock");
    route.Add({"M4APrayLock"}, kAltar,
              {.after = {"M2PigHeadLock", "APChatPuzzleLock"}, .when = [] { return Walker::Holds("M4_Item5"); }},
              [](Walker& w) {
                  w.Tap("Figures");
                  w.Select("M4_Item5");
                  w.Solve("M4APrayLock");
              });
    // The seals burn in the order that the washing shows, with Mu Yizhou's grandmother's sword.
    route.Add({"M4RWoodDoorLock"}, kRooftop,
              {.after = {"M4RWashLock"}, .when = [] { return Walker::Holds("M4_Item46"); }}, [](Walker& w) {
                  w.Tap("HutDoor");
                  w.Select("M4_Item46");
                  w.Solve("M4RWoodDoorLock");
              });
}

} // namespace lk::stretches
