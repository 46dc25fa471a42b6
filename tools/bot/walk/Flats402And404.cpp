#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "data/records/GameDataMgr.h"

namespace lk::stretches {
namespace {

constexpr const char* kGrannys = "M1_402LivingRoom";
constexpr const char* kLivingRoom = "M1_404LivingRoom";
constexpr const char* kDiningRoom = "M1_404DiningRoom";
constexpr const char* kBedroom = "M1_404Bedroom";

void AddLock(Route& route, const char* room, const char* hotspot, const char* lock)
{
    route.Add({lock}, room, [=](Walker& w) {
        w.Tap(hotspot);
        w.Solve(lock);
    });
}

void AddCandle(Route& route, const std::string& candle)
{
    route.Add({"Use" + candle}, kDiningRoom, [candle](Walker& w) {
        w.Tap("Altar");
        w.Use(candle, w.IsDone("CandleIndex0") ? "Holder1" : "Holder0");
    });
}

void LivingAndDiningRooms(Route& route)
{
    AddLock(route, kLivingRoom, "SewingTable", "M1404LRInsoleLock");
    route.Add({"UseM1_Item11"}, kLivingRoom, [](Walker& w) {
        w.Tap("Recorder");
        w.Use("M1_Item11", "TapeDeck");
        w.Look("rhyme");
    });
    route.Add({"M1404LRTV"}, kLivingRoom, [](Walker& w) {
        w.Tap("Television");
        w.Solve("M1404LRTV");
        w.Look("tuned");
    });
    AddLock(route, kDiningRoom, "Sideboard", "M1PlateLock");
    AddCandle(route, "M1_Item14");
    AddCandle(route, "M1_Item116");
    route.Add({"UseM1_Item7"}, kDiningRoom, [](Walker& w) {
        w.Tap("Altar");
        w.Use("M1_Item7", "Wick0");
        w.Look("lit");
        w.ClosePop();
        w.Look("lit");
    });
    route.Add({"UseM1_Item13"}, kLivingRoom, [](Walker& w) {
        w.Use("M1_Item13", "BedroomDoor");
        w.Look("open");
    });
}

void Bedroom(Route& route)
{
    AddLock(route, kBedroom, "Box", "M1404BPassWordBoxLock");
    route.Add({"TouchM1_Item20"}, kBedroom, [](Walker& w) {
        w.Tap("Box");
        w.Look("open");
        w.Tap("Latchkey");
    });
    route.Add({"GetM1_Item57"}, kBedroom, [](Walker& w) {
        w.Tap("Mirror");
        WakePhone(w);
        w.Tap("Scan");
        w.Look("lens");
        w.Tap("TornCorner");
    });
    route.Add({"UseM1_Item12"}, kBedroom, [](Walker& w) {
        w.Tap("Flowers");
        w.Use("M1_Item12", fmt::format("RightStem{}", GameDataMgr::GetIntArray("M1404LRTVm_Key").value().at(0)));
    });
    route.Add({"compound_M1_Item58"}, kBedroom, [](Walker& w) { w.Merge("M1_Item56", "M1_Item57"); });
    route.Add({"UseM1_Item58"}, kBedroom, [](Walker& w) {
        w.Tap("Mirror");
        w.Use("M1_Item58", "PhotoCorners");
        w.Look("whole");
    });
}

} // namespace

void Flat402(Route& route)
{
    route.Exit(kGrannys, "M1Passage4_1", "Out");

    AddLock(route, kGrannys, "Pipes", "M1WaterPipeLock");
    route.Add({"M1ChimesLock"}, kGrannys, [](Walker& w) {
        w.Tap("Almanac");
        w.ClosePop();
        w.Tap("Chimes");
        w.Solve("M1ChimesLock");
    });
    route.Add({"M1StoolMoved"}, kGrannys, [](Walker& w) { w.Drag("Stool", "UnderShelf"); });
    route.Add({"GetM1_Item7"}, kGrannys, [](Walker& w) {
        w.Look("stool");
        w.Tap("Lighter");
    });
}

void Flat404(Route& route)
{
    route.Exit(kLivingRoom, "M1Passage4_2", "Out");
    route.Exit(kLivingRoom, kDiningRoom, "BeadCurtain");
    route.Exit(kLivingRoom, kBedroom, "BedroomDoor");
    route.Exit(kDiningRoom, kLivingRoom, "Out");
    route.Exit(kBedroom, kLivingRoom, "Out");

    LivingAndDiningRooms(route);
    Bedroom(route);
}

} // namespace lk::stretches
