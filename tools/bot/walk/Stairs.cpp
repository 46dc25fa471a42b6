#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {
namespace {

constexpr const char* kStairs = "M4Staircase";
constexpr const char* kHerRoom = "M4SuLi";

} // namespace

void Stairs(Route& route)
{
    // Once the climb has opened it, the door at the top pushes her through into her room.
    route.Exit(kStairs, kHerRoom, "Door");
    route.Add({"GameAdvertising2"}, kStairs, [](Walker& w) {
        w.WaitUntil([] { return Walker::IsDone("GameAdvertising2"); }, "the gate to open", 60s);
        w.Settle();
    });
    // The couplet first, as the first page of hints has it; then the scissors for the box.
    route.Add({"FallenLine"}, kStairs, {.after = {"GameAdvertising2"}}, [](Walker& w) { w.Tap("FallenLine"); });
    route.Add({"M4SCouplets"}, kStairs, {.after = {"FallenLine"}}, [](Walker& w) { w.Use("M4_Item2", "Frame"); });
    route.Add({"Scissors"}, kStairs, {.after = {"GameAdvertising2"}}, [](Walker& w) { w.Tap("Scissors"); });
    // The couplet's first words play as it opens until they are read: a quit in them leaves them to its next opening.
    route.Add({"C4_002"}, kStairs, {.after = {"GameAdvertising2"}, .passing = {"OpenM4SCouplet"}}, [](Walker& w) {
        w.Tap("Couplet");
        w.ClosePop();
    });
    route.Add({"M4SOpenGiftBoxLock"}, kStairs, {.after = {"Scissors", "C4_002"}}, [](Walker& w) {
        w.Tap("Box");
        w.Select("M4_Item1");
        w.Solve("M4SOpenGiftBoxLock");
    });
    route.Add({"M4SMooncakeLock"}, kStairs, {.after = {"M4SOpenGiftBoxLock"}}, [](Walker& w) {
        w.Tap("OpenBox");
        w.Solve("M4SMooncakeLock");
    });
    route.Add({"OpenM4_Item44"}, kStairs, {.after = {"M4SMooncakeLock"}}, [](Walker& w) {
        w.TapItem("M4_Item44");
        w.ClosePop();
    });
    route.Add({"M4StaircaseLock"}, kStairs, {.after = {"OpenM4_Item44", "M4SCouplets"}, .passing = {"OpenDoor"}},
              [](Walker& w) {
                  w.Tap("Stairs");
                  w.Solve("M4StaircaseLock");
                  w.WaitUntil([] { return Walker::IsDone("OpenDoor"); }, "the door at the top to open", 60s);
                  w.Settle();
              });
    route.Add({"OpenM4SuLi"}, kStairs, {.after = {"M4StaircaseLock"}}, [](Walker& w) {
        w.Tap("Door");
        w.WaitUntil([] { return Walker::Room() == kHerRoom; }, "her own room", 60s);
        w.Settle();
    });
    // The door lets her through one way. A player who skips the climb leaves its clues on the stairs.
    route.NoWayBackAfter("OpenM4SuLi");
}

} // namespace lk::stretches
