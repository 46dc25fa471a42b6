// The viewing room, the pharmacy and back bedroom of 303, flat 403, and Qiao Lin behind the curtain.

#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "data/records/GameDataMgr.h"
#include "scene/pops/PopMgr.h"

namespace lk::stretches {
namespace {

constexpr const char* kPassage = "M3Passage3_1";
constexpr const char* kHall = "M3_ViewingRoom";
constexpr const char* kStore = "M3_StorageRoom";
constexpr const char* kPharmacy = "M3_303PharmacyRoom";
constexpr const char* kBedroom = "M3_303Bedroom";
constexpr const char* kBehindTheCurtain = "M3303BQiaoLinPop";
constexpr const char* kFlat403 = "M3_403Room";

bool InThePassage()
{
    return Walker::IsDone("OpenM3Passage3_1");
}

// An item that is in the bag, or that has been put where it goes.
std::function<bool()> HasHad(std::string item)
{
    return [item] { return Walker::Holds(item) || Walker::IsDone("Use" + item); };
}

void AddLock(Route& route, const char* room, Chain chain, const char* spot, const char* lock)
{
    route.Add({lock}, room, std::move(chain), [=](Walker& w) {
        if (!PopMgr::IsHavePop())
            w.Tap(spot);
        w.Solve(lock);
    });
}

} // namespace

void ViewingRoom(Route& route)
{
    route.Exit(kPassage, kHall, "IntoHall");
    route.Exit(kHall, kPassage, "Out");
    route.Exit(kHall, kStore, "IntoStore");
    route.Exit(kStore, kHall, "Out");

    // The umbrellas' tapes count the bolts.
    route.Add({"M3VRWarehouseDoorLock"}, kHall, {.when = InThePassage}, [](Walker& w) {
        w.Tap("Umbrellas");
        w.Look("tapes");
        w.ClosePop();
        w.Tap("IronDoor");
        w.Solve("M3VRWarehouseDoorLock");
    });
}

void Pharmacy(Route& route)
{
    route.Exit(kPassage, kPharmacy, "Into303");
    route.Exit(kPharmacy, kPassage, "Out");
    route.Exit(kPharmacy, kBedroom, "Bedroom");
    route.Exit(kBedroom, kPharmacy, "Out");
    route.Exit(kBedroom, kBehindTheCurtain, "Curtain");
    route.Exit(kBehindTheCurtain, kBedroom, "Out");
    route.Exit(kPassage, kFlat403, "Upstairs");
    route.Exit(kFlat403, kPassage, "Out");

    // The hall: the register, the class photograph, the shadow play and the wall cabinet.
    route.Add({"M3VRCuttingLock"}, kHall, {.when = InThePassage}, [](Walker& w) {
        w.Tap("Register");
        for (int sheet = 0; sheet < 3; ++sheet)
            w.Tap("RegisterPop/Turn");
        w.ClosePop();
        w.Tap("Photo");
        w.Solve("M3VRCuttingLock");
    });
    route.Add({"UseM3_Item12"}, kHall, {.when = HasHad("M3_Item12")}, [](Walker& w) {
        w.Use("M3_Item12", "PutUp");
        w.Look("the puppet up");
    });
    AddLock(route, kHall, {.after = {"UseM3_Item12"}}, "Screen", "M3VRGetAttentionLock");
    AddLock(route, kHall, {.after = {"M3VRCuttingLock"}, .passing = {"UseM3_Item33or34"}, .when = HasHad("M3_Item33")},
            "Cabinet", "M3VRWallCabinetLock");
    // The blue marble lies in the preparation room once its mask is on; the hollows' page speaks of fetching it.
    AddLock(route, kHall, {.after = {"M3VRWallCabinetLock", "M3VRGetAttentionLock", "TakeM3_Item32"}}, "Hollows",
            "M3VRWallCabinetLock2");

    // 303: the clock and its needles, the figure and its prescription, the drawers.
    route.Add({"Into303"}, kPassage, {.when = HasHad("M3_Item11")}, [](Walker& w) { w.Use("M3_Item11", "Into303"); });
    // The note says back in 25 minutes; the figure's second page has the time it was hung.
    route.Add({"M3303PClockLock"}, kPharmacy, {.after = {"Into303"}}, [](Walker& w) {
        w.Tap("Sign");
        w.ClosePop();
        w.Tap("Figure");
        // The figure opens at the page it was left at.
        const auto onTheClock = [] { return static_cast<bool>(Player::FindReachable("M3303PRPuppetLock/Clock/Back")); };
        w.WaitUntil([&] { return onTheClock() || Player::FindReachable("M3303PRPuppetLock/Figure/Next"); },
                    "the figure", 30s);
        if (!onTheClock())
            w.Tap("M3303PRPuppetLock/Figure/Next");
        w.Look("the doctor's clock");
        w.ClosePop();
        w.Tap("Clock");
        w.Solve("M3303PClockLock");
    });
    route.Add({"TakeM3_Item13"}, kPharmacy, {.after = {"M3303PClockLock"}}, [](Walker& w) { w.Tap("Needles"); });
    AddLock(route, kPharmacy,
            {.after = {"TakeM3_Item13", "M3VRWarehouseDoorLock"},
             .when = [] { return Walker::IsDone("OpenM3SRAcupoint"); }},
            "Figure", "M3303PRPuppetLock");
    AddLock(route, kPharmacy, {.after = {"M3303PRPuppetLock"}}, "Drawers", "M3303PRMedicalLock");

    // 403: the steelyard.
    AddLock(route, kFlat403,
            {.after = {"M3303PRMedicalLock"}, .passing = {"GetM3_Item26", "GetM3_Item27", "GetM3_Item28"}}, "Steelyard",
            "M3403RWeighLock");

    // The back bedroom: the charm, the cash box, the brew.
    route.Add({"Bedroom"}, kPharmacy, {.after = {"M3VRWallCabinetLock2", "Into303"}},
              [](Walker& w) { w.Use("M3_Item35", "Bedroom"); });
    route.Add({"C3_281"}, kBedroom, {.after = {"Bedroom"}}, [](Walker& w) {
        w.Tap("Charm");
        w.Look("the charm");
        w.ClosePop();
    });
    AddLock(route, kPharmacy, {.after = {"C3_281"}}, "CashBox", "M3303PRBoxLock");
    route.Add({"UseM3_Item30"}, kBedroom, {.after = {"M3303PRBoxLock"}},
              [](Walker& w) { w.Use("M3_Item30", "Stove"); });
    AddLock(route, kBedroom, {.after = {"UseM3_Item30", "M3403RWeighLock"}}, "AddDoses", "M3303BDoseLock");
    AddLock(route, kBedroom, {.after = {"M3303BDoseLock"}}, "Brew", "M3303BBeakerLock");

    // Behind the curtain Qiao Lin takes the tea in her close-up, and the chapter hands over.
    route.End(kBehindTheCurtain, {.after = {"M3303BBeakerLock"}, .passing = {"GiveM3_Item36", "M3303BQiaoLinPopCG"}},
              [](Walker& w) {
                  // A replay ends back at the title instead, which forgets that it was one.
                  const bool replay = GameDataMgr::isReview;
                  if (!Walker::IsDone("GiveM3_Item36")) {
                      w.Tap("QiaoLin");
                      w.Use("M3_Item36", "Give");
                  }
                  w.WaitUntil(
                      [replay] {
                          // The flag lies in chapter 3's record, which is put away once chapter 4 starts.
                          return GameDataMgr::PlayingChapter() != 3
                                 || (Walker::IsDone("M3303BQiaoLinPopCG")
                                     && Player::FindReachable("Window_Preview/Home"))
                                 || (replay && Player::FindReachable("Window_Start/Start"));
                      },
                      "the hand-over", 120s);
              });
}

} // namespace lk::stretches
