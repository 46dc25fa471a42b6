#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {
namespace {

constexpr const char* kHerRoom = "M4SuLi";
constexpr const char* kOffice = "M4Room1";

} // namespace

void HerRoom(Route& route)
{
    // The candles of 404 fold her room away, and she wakes in the office.
    route.Add({"OpenM4Room1"}, kHerRoom, {.after = {"OpenM4SuLi"}, .passing = {"M4SuLiCG"}}, [](Walker& w) {
        w.Tap("Altar");
        w.WaitUntil([] { return Walker::Room() == kOffice; }, "the office", 60s);
        w.Settle();
    });
}

void Office(Route& route)
{
    // A close-up's first words play as it opens until they are read: a quit in them leaves them to its next opening.
    route.Add({"C4_142"}, kOffice, {.after = {"OpenM4Room1"}, .passing = {"M4R1DeskSeen"}}, [](Walker& w) {
        w.Tap("DeskGlass");
        w.Look("stamps");
        w.ClosePop();
    });
    route.Add({"M4R1BookLock"}, kOffice, {.after = {"C4_142"}}, [](Walker& w) {
        w.Tap("Books");
        w.Solve("M4R1BookLock");
    });
    route.Add({"M4R1SLHeadLock"}, kOffice, {.after = {"OpenM4Room1"}, .passing = {"M4R1Hide"}}, [](Walker& w) {
        w.Tap("Cupboard");
        if (!Walker::IsDone("M4R1Hide"))
            w.Tap("Hide");
        w.Solve("M4R1SLHeadLock");
        w.WaitUntil([] { return Walker::Room() == kOffice && !Walker::IsWindowOpen(); }, "the grown-ups to go", 90s);
        w.Settle();
    });
    route.Add({"Lighter"}, kOffice, {.after = {"M4R1SLHeadLock"}}, [](Walker& w) { w.Tap("Lighter"); });
}

} // namespace lk::stretches
