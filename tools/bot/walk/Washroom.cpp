/*
 * Records the goals of the washroom, the ladies' room, the vent passage, the troupe's room and the
 * storage room on a Route, each with the goals it must follow and a lambda that plays it. The
 * functions hang together by flag names: a goal in one names in its "after" a flag that another
 * function's goal reaches, so a renamed flag must be changed in all of them. Exits are one-way, so
 * a room that can be left again needs a pair. Several lambdas first test whether their flag is
 * already done, because a saved game may have been left halfway.
 */
#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "engine/ui/PointerTargets.h"
#include "puzzle/lens/MindVision.h"
#include "scene/GameRoot.h"

namespace lk::stretches {
namespace {

constexpr const char* kWashroom = "M3_Bathroom";
constexpr const char* kLadies = "M3_LadiesRoom";
constexpr const char* kPassage = "M3Passage3_1";
constexpr const char* kPrep = "M3_PreparationRoom";
constexpr const char* kHall = "M3_ViewingRoom";
constexpr const char* kStore = "M3_StorageRoom";

// Through the lens the next footprint shows; the lens is dragged onto it and the footprint tapped, three times.
void FollowTheFootprints(Walker& w)
{
    // The flag is tested before each round, so a trail that is finished early ends the loop, and
    // no further footprint is searched for.
    for (int step = 0; step < 3 && !Walker::IsDone("M3_FindCoinFreeGame"); ++step) {
        // The phone button is tapped only while the lens is out of use; on later rounds the lens
        // may still be up.
        if (!GameRoot::Instance->m_IsMindVision)
            w.Tap("Window_Main/Phone");
        w.player.Wait(0.5s);
        const Ref<Node> lens(&GameRoot::Instance->m_MindVision->GetNode());
        // Both centres are measured in each round, since the lens stays where the last drag left
        // it and the next footprint lies elsewhere.
        w.player.Drag(PointerTargets::ScreenBounds(lens).Centre(),
                      PointerTargets::ScreenBounds(w.player.Find("Next")).Centre());
        w.player.Wait(0.5s);
        w.Look("through the lens");
        w.Tap("Next");
        w.player.Wait(1.5s);
    }
    w.Settle();
}

} // namespace

void Washroom(Route& route)
{
    route.Exit(kWashroom, kLadies, "IntoLadies");

    // Nothing is tapped here by name. The gate's button is among the interruptions that WaitUntil
    // answers on its own, so waiting for the flag is enough.
    route.Add({"GameAdvertising1"}, kWashroom, [](Walker& w) {
        w.WaitUntil([] { return Walker::IsDone("GameAdvertising1"); }, "the gate to open", 60s);
        w.Settle();
    });
    route.Add({"M3_BathroomCG"}, kWashroom, {.after = {"GameAdvertising1"}, .passing = {"C3_001_C"}},
              [](Walker& w) { w.WaitUntil([] { return Walker::IsDone("M3_BathroomCG"); }, "the opening", 120s); });
    route.Add({"M3_FindCoinFreeGame"}, kWashroom, {.after = {"M3_BathroomCG"}, .passing = {"C3_007"}},
              FollowTheFootprints);
    route.Add({"M3CloseCoinFreeGame"}, kWashroom, {.after = {"M3_FindCoinFreeGame"}, .passing = {"GetM3_Item8"}},
              [](Walker& w) {
                  w.Tap("Coin");
                  // The tap sets off a call, whose answers are given by WaitUntil as they come up.
                  // The flag marks its end, and the item used on the next goal is gained on the
                  // way.
                  w.WaitUntil([] { return Walker::IsDone("M3CloseCoinFreeGame"); }, "the end of the call", 120s);
                  w.Settle();
              });
    route.Add({"UseM3_Item8"}, kWashroom, {.after = {"M3CloseCoinFreeGame"}},
              [](Walker& w) { w.Use("M3_Item8", "Tap"); });
    route.Add({"M3BDrainLock"}, kWashroom, {.after = {"UseM3_Item8"}}, [](Walker& w) {
        w.Tap("Drain");
        w.Solve("M3BDrainLock");
    });
    route.Add({"M3_BLockholeLock"}, kWashroom, {.after = {"M3BDrainLock"}}, [](Walker& w) {
        w.Tap("Keyhole");
        // Won and closed before it was judged, it is judged as it opens again, with the hairpin spent.
        if (Walker::IsDone("M3_BLockholeLock"))
            return;
        // Selected only after the check above: once the lock is done the item is no longer in the
        // bag, and TapItem would throw Stuck.
        w.Select("M3_Item9");
        w.Solve("M3_BLockholeLock");
    });
}

void LadiesRoom(Route& route)
{
    route.Exit(kLadies, kWashroom, "Out");

    route.Add({"M3LRDiaryLock"}, kLadies, {.after = {"M3_BLockholeLock"}}, [](Walker& w) {
        w.Tap("Chalk");
        w.Look("chalk");
        w.Tap("Diary");
        w.Solve("M3LRDiaryLock");
    });
    route.Add({"M3LRComicsLock"}, kLadies, {.after = {"M3LRDiaryLock"}}, [](Walker& w) {
        w.Tap("Comic");
        w.Solve("M3LRComicsLock");
    });
    route.Add({"GetM3_Item10"}, kLadies, {.after = {"M3LRComicsLock"}}, [](Walker& w) { w.Tap("Handkerchief"); });
    // The handkerchief from the goal before must be in hand before the rubbing starts. Scratch
    // returns once the flag is done, and the mirror's pop is then still open and has to be closed.
    route.Add({"M3LRScraperItem"}, kLadies, {.after = {"GetM3_Item10"}}, [](Walker& w) {
        w.Tap("Mirror");
        w.Select("M3_Item10");
        w.Scratch("Wipe", "M3LRScraperItem");
        w.ClosePop();
    });
    route.Add({"M3LRLadiesLock"}, kLadies, {.after = {"M3LRScraperItem"}}, [](Walker& w) {
        w.Tap("Plates");
        w.Solve("M3LRLadiesLock");
        w.ClosePop();
    });
    // The look inside comes first and opens a pop of its own, which must be closed before the
    // padlock can be reached.
    route.Add({"M3LRVentLock"}, kLadies, {.after = {"M3LRLadiesLock"}}, [](Walker& w) {
        w.Tap("Inside");
        w.ClosePop();
        w.Tap("Padlock");
        w.Solve("M3LRVentLock");
    });
    route.Add({"M3Passage3_1CG"}, kLadies, {.after = {"M3LRVentLock"}, .passing = {"OpenM3Passage3_1"}}, [](Walker& w) {
        w.Tap("VentOpen");
        w.Tap("Crawl");
        // Crawling through plays a long scene, hence 180 s where most waits have less. Its flag is
        // what the first goals of the passage, the troupe's room and the storage room wait for.
        w.WaitUntil([] { return Walker::IsDone("M3Passage3_1CG"); }, "the passage", 180s);
        w.Settle();
    });
}

void Passage3_1(Route& route)
{
    route.Exit(kPassage, "M3_PreparationRoom", "IntoPrep");
    // The vent leads one way. A player who skips the ladies' locks and crawls through leaves their clues behind.
    route.NoWayBackAfter("M3Passage3_1CG");

    route.Add({"M3P3_1SausageLock"}, kPassage, {.after = {"M3Passage3_1CG"}}, [](Walker& w) {
        w.Tap("RackTap");
        w.Solve("M3P3_1SausageLock");
    });
    route.Add({"TakeM3_Item11"}, kPassage, {.after = {"M3P3_1SausageLock"}}, [](Walker& w) { w.Tap("Key303"); });
    // The basin and the rack both follow only the arrival, so they can be played in either order.
    // The brush gained here is needed in the troupe's room.
    route.Add({"M3P3_1HanrotaLock"}, kPassage, {.after = {"M3Passage3_1CG"}}, [](Walker& w) {
        w.Tap("BasinTap");
        w.Solve("M3P3_1HanrotaLock");
    });
    route.Add({"TakeM3_Item29"}, kPassage, {.after = {"M3P3_1HanrotaLock"}}, [](Walker& w) { w.Tap("Brush"); });
}

// The troupe's room: the backdrop and the pattern behind it, the girl's puppet coloured and put together, the trunk's
// lid and the masks.
void PreparationRoom(Route& route)
{
    route.Exit(kPrep, kPassage, "Out");

    route.Add({"M3PRLandscapeLock"}, kPrep, {.after = {"M3Passage3_1CG"}}, [](Walker& w) {
        w.Tap("Sketch");
        w.Look("sketch");
        w.ClosePop();
        w.Tap("Scroll");
        w.Solve("M3PRLandscapeLock");
    });
    route.Add({"OpenM3PRPaper"}, kPrep, {.after = {"M3PRLandscapeLock"}}, [](Walker& w) {
        w.Tap("Pattern");
        w.ClosePop();
    });
    // Joins two strands: the pattern found in this room and the brush from the passage. A walk
    // that came in without the brush has to go back for it, which the exit "Out" allows.
    route.Add({"M3PRDrawShadow"}, kPrep, {.after = {"OpenM3PRPaper", "TakeM3_Item29"}}, [](Walker& w) {
        w.Tap("Puppet");
        // Painted to its last part before the game ended, the puppet opens as its pop does, with the brush spent.
        w.Settle();
        if (Walker::IsDone("M3PRDrawShadow"))
            return;
        w.Select("M3_Item29");
        w.Solve("M3PRDrawShadow");
    });
    route.Add({"M3PRJigsawShadow"}, kPrep, {.after = {"M3PRDrawShadow"}}, [](Walker& w) {
        w.Tap("Coloured");
        w.Solve("M3PRJigsawShadow");
    });
    route.Add({"M3PRBoxRotateLock"}, kPrep, {.after = {"M3Passage3_1CG"}}, [](Walker& w) {
        w.Tap("Trunk");
        w.Solve("M3PRBoxRotateLock");
    });
    // The trunk, the masks and the backdrop do not depend on each other; each asks only for the
    // way in.
    route.Add({"M3PRMaskLock"}, kPrep, {.after = {"M3Passage3_1CG"}}, [](Walker& w) {
        w.Tap("Stand");
        w.Solve("M3PRMaskLock");
    });
    route.Add({"TakeM3_Item32"}, kPrep, {.after = {"M3PRMaskLock"}}, [](Walker& w) { w.Tap("Marble"); });
}

// Behind the warehouse door of the hall: the typewriter's drawer and its jar, the firefly, the lantern and the slide
// that it throws.
void StorageRoom(Route& route)
{
    route.Exit(kPassage, kHall, "IntoHall");
    route.Exit(kHall, kPassage, "Out");
    route.Exit(kHall, kStore, "IntoStore");
    route.Exit(kStore, kHall, "Out");

    // The warehouse door's lock is not a goal of these functions, so it is asked for as a
    // condition, which reads the flag when it is called and not when the route is built. Only the
    // playbill needs it, as the room's other goals follow from that one.
    const auto storeOpen = [] { return Walker::IsDone("M3VRWarehouseDoorLock"); };
    route.Add({"OpenM3SRPlaybill"}, kStore, {.after = {"M3Passage3_1CG"}, .when = storeOpen}, [](Walker& w) {
        w.Tap("Playbill");
        w.Look("playbill");
        w.ClosePop();
    });
    route.Add({"M3SRTypewriterLock"}, kStore, {.after = {"OpenM3SRPlaybill"}}, [](Walker& w) {
        w.Tap("Typewriter");
        w.Solve("M3SRTypewriterLock");
    });
    route.Add({"M3SRGlowwormLock"}, kStore, {.after = {"M3SRTypewriterLock"}}, [](Walker& w) {
        w.Tap("Firefly");
        w.Solve("M3SRGlowwormLock");
    });
    route.Add({"UseM3_Item15"}, kStore, {.after = {"M3SRGlowwormLock"}},
              [](Walker& w) { w.Use("M3_Item15", "Lantern"); });
    // Once the firefly is in, the lantern is tapped under another name, so this goal cannot be
    // played before the item has been used.
    route.Add({"M3SRLightLock"}, kStore, {.after = {"UseM3_Item15"}}, [](Walker& w) {
        w.Tap("LanternLit");
        w.Solve("M3SRLightLock");
    });
    route.Add({"OpenM3SRAcupoint"}, kStore, {.after = {"M3SRLightLock"}}, [](Walker& w) {
        w.Tap("Sharp");
        w.Look("prescription");
        w.ClosePop();
    });
}

} // namespace lk::stretches
