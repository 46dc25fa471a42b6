/*
 * Lays out the walk through the office, hall and mortuary as goals on a Route. ThirdFloor links
 * the rooms by exits and adds the goals behind them; LanternWall adds the strand from the office
 * drawer to the mortuary's wall. Both only record goals, whose lambdas do the tapping later, when
 * the walk plays them.
 */
#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {
namespace {

constexpr const char* kOffice = "M4Room1";
constexpr const char* kHall = "M4_ViewingRoom";
constexpr const char* kMortuary = "M4_Mortuary";

} // namespace

void ThirdFloor(Route& route)
{
    route.Exit(kOffice, kHall, "ToThird");
    route.Exit(kHall, kOffice, "Back");
    route.Exit(kHall, kMortuary, "Mortuary");
    route.Exit(kMortuary, kHall, "Back");

    route.Add({"ToThird"}, kOffice, {.after = {"M1404BSlideLock"}}, [](Walker& w) { w.Use("M4_Item24", "ToThird"); });
    // The slide show ends on the last slide, cut up; put together, it shows a wreath.
    route.Add({"M2ProjectorLock"}, kHall, {.after = {"ToThird"}, .passing = {"M4VRSlides"}}, [](Walker& w) {
        // The walk may come here with the slides seen but the lock unsolved; then another node is
        // tapped and there is no show to wait for.
        if (!Walker::IsDone("M4VRSlides")) {
            w.Tap("Projector");
            w.WaitUntil([] { return Walker::IsDone("M4VRSlides") && Walker::IsCalm(); }, "the slides", 60s);
        } else {
            w.Tap("ProjectorAgain");
        }
        w.Solve("M2ProjectorLock");
        w.Look("the wreath");
        w.ClosePop();
    });
    route.Add({"M2TeaTableLock"}, kHall, {.after = {"ToThird"}}, [](Walker& w) {
        w.Tap("TeaTable");
        w.Solve("M2TeaTableLock");
    });
    route.Add({"M4MCabinet2Lock"}, kMortuary, {.after = {"M2TeaTableLock"}}, [](Walker& w) {
        w.Tap("Cabinet");
        w.Solve("M4MCabinet2Lock");
    });
    route.Add({"M4MWreathLock"}, kMortuary, {.after = {"M2ProjectorLock"}}, [](Walker& w) {
        w.Tap("Wreath");
        w.Solve("M4MWreathLock");
    });
}

// The goldfish of the roof's basin open the office drawer, whose paper lantern completes the mortuary's wall.
void LanternWall(Route& route)
{
    route.Add({"M4R1DrawerLock"}, kOffice, {.after = {"C4_047"}}, [](Walker& w) {
        w.Tap("Drawer");
        w.Solve("M4R1DrawerLock");
    });
    // The drawer stands in the office and does not ask for ToThird, but the hook is in the
    // mortuary, beyond the hall, so this goal names both.
    route.Add({"UseM4_Item9"}, kMortuary, {.after = {"M4R1DrawerLock", "ToThird"}},
              [](Walker& w) { w.Use("M4_Item9", "Hook"); });
    route.Add({"M4MLanternLock"}, kMortuary, {.after = {"UseM4_Item9"}}, [](Walker& w) {
        w.Tap("LanternWall");
        w.Solve("M4MLanternLock");
    });
}

} // namespace lk::stretches
