#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {
namespace {

constexpr const char* kRoom1 = "M4Room1";
constexpr const char* kFathers = "M4404BedroomMan";
constexpr const char* kMothers = "M4404BedroomWomen";

} // namespace

void Bedrooms(Route& route)
{
    route.Exit(kRoom1, kFathers, "To404");
    route.Exit(kFathers, kRoom1, "Back");
    route.Exit(kFathers, kMothers, "OtherRoom");
    route.Exit(kMothers, kFathers, "Back");

    route.Add({"To404"}, kRoom1, {.when = [] { return Walker::Holds("M4_Item3"); }},
              [](Walker& w) { w.Use("M4_Item3", "To404"); });
    // Wound as he chalked it under the clock, the case lets go of his watch.
    route.Add({"M44BWeightsLock"}, kFathers, {.after = {"To404"}}, [](Walker& w) {
        w.Tap("Clock");
        w.Solve("M44BWeightsLock");
    });
    route.Add({"TakeM4_Item7"}, kFathers, {.after = {"M44BWeightsLock"}}, [](Walker& w) { w.Tap("Watch"); });
    // The word blinks on the watch; the board takes it.
    route.Add({"M44BAlphabetLock"}, kFathers, {.after = {"TakeM4_Item7"}}, [](Walker& w) {
        w.TapItem("M4_Item7");
        w.player.Wait(800ms);
        w.Look("blinking");
        w.ClosePop();
        w.Tap("Board");
        w.Solve("M44BAlphabetLock");
    });
    route.Add({"OtherRoom"}, kFathers, {.after = {"M44BAlphabetLock"}},
              [](Walker& w) { w.Use("M4_Item22", "OtherRoom"); });
    route.Add({"C4_100"}, kMothers, {.after = {"OtherRoom"}}, [](Walker& w) { w.Tap("Window"); });
    // The mirror shows the silver sold, and the box opens itself in the grey.
    route.Add({"M4404BBoxLock"}, kMothers, {.after = {"OtherRoom"}}, [](Walker& w) {
        w.Tap("Mirror");
        w.Tap("Glass");
        w.WaitUntil([] { return Walker::IsDone("M4404BBoxLock"); }, "the box to open itself", 90s);
        w.Settle();
    });
    // Only the notebook's throw-back lifts the grey.
    route.Add({"ReadM4_Item48"}, kMothers, {.after = {"M4404BBoxLock"}}, [](Walker& w) {
        w.TapItem("M4_Item48");
        w.WaitUntil([] { return Walker::IsDone("ReadM4_Item48"); }, "the notebook's throw-back", 90s);
        w.Settle();
        w.Look("read");
        w.ClosePop();
    });
    route.Add({"M1404BSlideLock"}, kMothers, {.after = {"OtherRoom"}}, [](Walker& w) {
        w.Tap("SewingBox");
        w.Solve("M1404BSlideLock");
    });
}

} // namespace lk::stretches
