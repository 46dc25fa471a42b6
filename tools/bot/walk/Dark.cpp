#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "data/records/GameDataMgr.h"

namespace lk::stretches {
namespace {

constexpr const char* kDark = "TortureChamborPanel";

bool IsReplay()
{
    return GameDataMgr::isReview;
}

bool IsTitleShown()
{
    return static_cast<bool>(Player::FindReachable("Window_Start/Start"));
}

// Taps what she can reach for in the dark, one after the other as each is shown; the scene ends the replay.
void FeelTheWayThroughTheDark(Walker& w, std::initializer_list<const char*> buttons)
{
    for (const char* button : buttons)
        w.Tap(fmt::format("{}/{}", kDark, button));
    w.WaitUntil(IsTitleShown, "the title", 60s);
}

} // namespace

void DarkBehindTheCurtain(Route& route)
{
    // With its scene seen, the dark is quiet and leads back.
    route.Exit(kDark, "M0Room", "WayOut");
    route.SideRoad({"TortureChamborPanelCG"}, "M0Room", {.after = {"M0PlayVideo"}, .when = IsReplay}, [](Walker& w) {
        w.Tap("BehindTheCurtain");
        FeelTheWayThroughTheDark(w, {"Crack", "Footsteps"});
    });
}

void DarkUnderTheStairs(Route& route)
{
    route.Exit(kDark, "M2Dooryard", "WayOut");
    // She faints in the cupboard and wakes at its bolt, which opens the dark again.
    route.SideRoad({"TortureChambor2"}, "M2Dooryard", {.after = {"GetM2_Item2"}, .when = IsReplay}, [](Walker& w) {
        w.Tap("CupboardAjar");
        w.WaitUntil([] { return Walker::Room() == "UnlockPanel"; }, "the bolt", 60s);
        w.Tap("UnlockPanel/Bolt");
        w.WaitUntil([] { return Walker::Room() == kDark; }, "the dark again", 60s);
        FeelTheWayThroughTheDark(w, {"Door", "Voices"});
    });
}

} // namespace lk::stretches
