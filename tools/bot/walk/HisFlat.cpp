#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {
namespace {

constexpr const char* kOffice = "M4Room1";
constexpr const char* kHisFlat = "M4MuYiZhou";

} // namespace

void HisFlat(Route& route)
{
    route.Exit(kOffice, kHisFlat, "HisDoor");
    route.Exit(kHisFlat, kOffice, "Back");

    route.Add({"M4MYZPosterLock"}, kHisFlat, {.after = {"OpenM4Room1"}}, [](Walker& w) {
        w.Tap("Poster");
        w.Solve("M4MYZPosterLock");
    });
    route.Add({"TakeM4_Item6"}, kHisFlat, {.after = {"OpenM4Room1"}}, [](Walker& w) { w.Tap("Cushion"); });
    // At the fan, the remote's four buttons are the wreath's white flowers; the cloth blows off the shrine, and in
    // its glass they see each other.
    route.Add({"M4_Item6"}, kHisFlat, {.after = {"TakeM4_Item6", "M4MWreathLock"}}, [](Walker& w) {
        w.Tap("StandingFan");
        w.TapItem("M4_Item6");
        w.Solve("M4_Item6");
        w.WaitUntil([] { return Walker::Room() == kOffice && Walker::IsCalm(); }, "the office, after the shrine", 90s);
    });
    route.Add({"TakeM4_Item46"}, kHisFlat, {.after = {"M4_Item6"}}, [](Walker& w) { w.Tap("Sword"); });
}

} // namespace lk::stretches
