/*
 * Puts the exits and goals of flats 402 and 404 on the route; the lambdas given with the goals are
 * played later, by the walker. What comes first is settled by the flags in the after chains. Flat
 * 402 yields the chimes and the lighter that the altar in 404 depends on, the altar leads to the
 * bedroom, and the bedroom ends in UseM1_Item58, which the end of the stretch waits for.
 */
#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "data/records/GameDataMgr.h"

namespace lk::stretches {
namespace {

constexpr const char* kGrannys = "M1_402LivingRoom";
constexpr const char* kLivingRoom = "M1_404LivingRoom";
constexpr const char* kDiningRoom = "M1_404DiningRoom";
constexpr const char* kBedroom = "M1_404Bedroom";

// The lambda is played after this call has returned and copies only the pointers, so hotspot and
// lock must be string literals or live as long as the route.
void AddLock(Route& route, const char* room, Chain chain, const char* hotspot, const char* lock)
{
    route.Add({lock}, room, std::move(chain), [=](Walker& w) {
        w.Tap(hotspot);
        w.Solve(lock);
    });
}

// Either candle may be ready first, so the holder is chosen only as the candle is placed: Holder0
// until CandleIndex0 is done, Holder1 from then on. A fixed holder for each would tie the walk to
// one order.
void AddCandle(Route& route, const std::string& candle, const char* source)
{
    // The name is copied because the reference may be to a temporary string made from a literal.
    // M1_Item14 gives the flag UseM1_Item14, which the lighting of the altar waits for.
    route.Add({"Use" + candle}, kDiningRoom, {.after = {source, "M1Door404Lock"}}, [candle](Walker& w) {
        w.Tap("Altar");
        w.Use(candle, w.IsDone("CandleIndex0") ? "Holder1" : "Holder0");
    });
}

void LivingAndDiningRooms(Route& route)
{
    AddLock(route, kLivingRoom, {.after = {"M1Door404Lock"}}, "SewingTable", "M1404LRInsoleLock");
    route.Add({"UseM1_Item11"}, kLivingRoom, {.after = {"M1404LRInsoleLock"}}, [](Walker& w) {
        w.Tap("Recorder");
        w.Use("M1_Item11", "TapeDeck");
        w.Look("rhyme");
    });
    route.Add({"M1404LRTV"}, kLivingRoom, {.after = {"UseM1_Item11"}}, [](Walker& w) {
        w.Tap("Television");
        w.Solve("M1404LRTV");
        w.Look("tuned");
    });
    AddLock(route, kDiningRoom, {.after = {"M1Door404Lock"}}, "Sideboard", "M1PlateLock");
    AddCandle(route, "M1_Item14", "M1ToyChestLock");
    AddCandle(route, "M1_Item116", "M1ChimesLock");
    route.Add({"UseM1_Item7"}, kDiningRoom, {.after = {"UseM1_Item14", "UseM1_Item116", "GetM1_Item7"}}, [](Walker& w) {
        w.Tap("Altar");
        w.Use("M1_Item7", "Wick0");
        w.Look("lit");
        w.ClosePop();
        w.Look("lit");
    });
    route.Add({"UseM1_Item13"}, kLivingRoom, {.after = {"UseM1_Item7"}}, [](Walker& w) {
        w.Use("M1_Item13", "BedroomDoor");
        w.Look("open");
    });
}

void Bedroom(Route& route)
{
    AddLock(route, kBedroom, {.after = {"UseM1_Item13"}}, "Box", "M1404BPassWordBoxLock");
    route.Add({"TouchM1_Item20"}, kBedroom, {.after = {"M1404BPassWordBoxLock"}}, [](Walker& w) {
        w.Tap("Box");
        w.Look("open");
        w.Tap("Latchkey");
    });
    route.Add({"GetM1_Item57"}, kBedroom, {.after = {"TouchM1_Item20"}}, [](Walker& w) {
        w.Tap("Mirror");
        WakePhone(w);
        w.Tap("Scan");
        w.Look("lens");
        w.Tap("TornCorner");
    });
    // Any flower can be cut once the television has said which, but only when the key has been taken.
    route.Add({"UseM1_Item12"}, kBedroom, {.after = {"M1404LRTV", "M1PlateLock", "TouchM1_Item20"}}, [](Walker& w) {
        w.Tap("Flowers");
        // The stem is numbered by the first entry of the saved array: a 2 there makes RightStem2.
        // The television stands in the chain so that the number is known by now.
        w.Use("M1_Item12", fmt::format("RightStem{}", GameDataMgr::GetIntArray("M1404LRTVm_Key").value().at(0)));
    });
    route.Add({"compound_M1_Item58"}, kBedroom, {.after = {"GetM1_Item57", "UseM1_Item12"}},
              [](Walker& w) { w.Merge("M1_Item56", "M1_Item57"); });
    route.Add({"UseM1_Item58"}, kBedroom, {.after = {"compound_M1_Item58"}}, [](Walker& w) {
        w.Tap("Mirror");
        w.Use("M1_Item58", "PhotoCorners");
        w.Look("whole");
    });
}

} // namespace

void Flat402(Route& route)
{
    route.Exit(kGrannys, "M1Passage4_1", "Out");

    AddLock(route, kGrannys, {.after = {"UseM1_Item9"}}, "Pipes", "M1WaterPipeLock");
    route.Add({"M1ChimesLock"}, kGrannys, {.after = {"UseM1_Item9"}}, [](Walker& w) {
        w.Tap("Almanac");
        w.ClosePop();
        w.Tap("Chimes");
        w.Solve("M1ChimesLock");
    });
    route.Add({"M1StoolMoved"}, kGrannys, {.after = {"UseM1_Item9"}}, [](Walker& w) { w.Drag("Stool", "UnderShelf"); });
    route.Add({"GetM1_Item7"}, kGrannys, {.after = {"M1StoolMoved"}}, [](Walker& w) {
        w.Look("stool");
        w.Tap("Lighter");
    });
}

void Flat404(Route& route)
{
    // An exit leads one way, so the way back is added by itself. The dining room and the bedroom
    // are joined only through the living room.
    route.Exit(kLivingRoom, "M1Passage4_2", "Out");
    route.Exit(kLivingRoom, kDiningRoom, "BeadCurtain");
    route.Exit(kLivingRoom, kBedroom, "BedroomDoor");
    route.Exit(kDiningRoom, kLivingRoom, "Out");
    route.Exit(kBedroom, kLivingRoom, "Out");

    LivingAndDiningRooms(route);
    Bedroom(route);
}

} // namespace lk::stretches
