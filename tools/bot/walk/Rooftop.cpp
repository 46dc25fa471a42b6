#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "chapters/late/altar/M4Altar2.h"
#include "engine/ui/PointerTargets.h"
#include "puzzle/rooms/PanelMgr.h"
#include "story/screens/Window_End.h"

namespace lk::stretches {
namespace {

constexpr const char* kRooftop = "M4Rooftop";
constexpr const char* kFinale = "M4Altar2";

bool IsEndShown()
{
    const Ref<Window_End> end = Window_End::GetWindow();
    return end && end->GetNode().IsActiveInHierarchy();
}

bool IsReachable(const std::string& path)
{
    return static_cast<bool>(Player::FindReachable(path));
}

// Closes the papers from wherever they were left: side by side, or one of them on the table.
void PutThePapersAway(Walker& w)
{
    w.WaitUntil(
        [&] {
            for (const char* back : {"PaperView/Back0", "PaperView/Back1"}) {
                if (IsReachable(back))
                    w.player.Tap(back);
            }
            return IsReachable("PaperView/Choice/Panel/Close");
        },
        "the two papers again", 30s);
    w.player.Tap("PaperView/Choice/Panel/Close");
    w.WaitUntil([] { return Player::FindAll("PaperView").empty(); }, "the word game", 30s);
}

// Lays Granny He's two papers side by side, reads the one whose words it will write, and puts them away.
void ReadThePapers(Walker& w)
{
    const bool sealed = w.ChosenEnding() == Walker::Ending::Sealed;
    // A player may have left them open.
    if (!Player::FindAll("PaperView").empty())
        PutThePapersAway(w);
    // Once they have been looked at, a button in the corner brings them back, also after a restart.
    w.WaitUntil([] { return IsReachable("Papers") || IsReachable("PapersButton"); }, "the papers", 30s);
    w.player.Tap(IsReachable("Papers") ? "Papers" : "PapersButton");
    w.WaitUntil([] { return IsReachable("PaperView/Choice/Note"); }, "the two papers", 30s);
    w.Look("papers");
    w.player.Tap(sealed ? "PaperView/Choice/Seal" : "PaperView/Choice/Note");
    const std::string back = sealed ? "PaperView/Back0" : "PaperView/Back1";
    w.WaitUntil([&] { return IsReachable(back); }, "the paper on the table", 30s);
    w.Look(sealed ? "seal" : "note");
    PutThePapersAway(w);
}

// Catches, in each level, the flying copies of the word that the chosen talisman needs: her mother's, as the
// notebook's flashback gave them, or the seal's.
void WriteTheTalisman(Walker& w)
{
    const int candidate = w.ChosenEnding() == Walker::Ending::Sealed ? TalismanWords::kSecond : 0;
    bool read = false;
    w.WaitUntil(
        [&] {
            if (IsEndShown())
                return true;
            const Ref<M4Altar2> finale = PanelMgr::GetOpenedPanelBase().As<M4Altar2>();
            if (!finale || !finale->IsBeginGame())
                return false;
            if (!std::exchange(read, true)) {
                ReadThePapers(w);
                return false;
            }
            for (const auto& [word, index] : finale->FlyingWords()) {
                if (index == finale->Words().level + candidate && PointerTargets::FindSpot(word)) {
                    w.player.Tap(word);
                    break;
                }
            }
            return false;
        },
        "the end window", 600s);
}

} // namespace

void Rooftop(Route& route)
{
    // After the jump the game opens the altar by itself, also when a quit came between.
    route.Exit(kRooftop, kFinale, "Gap");
    // A player who jumps with the lantern wall left undone, say after skipping the offerings that it is the clue to,
    // goes on to the end without it.
    route.NoWayBackAfter("M4RDreamCG");
    route.Add({"M4RDreamCG"}, kRooftop, {.after = {"M4APrayLock", "M4RWoodDoorLock"}}, [](Walker& w) {
        w.player.Tap(Player::FindReachable("Gap"));
        w.WaitUntil([] { return Walker::Room() == kFinale; }, "the altar", 120s);
    });
    // The finale keeps the interface hidden to the end, and has no bulb: the walk reads no hint there.
    route.Add({"M4GameOver"}, kFinale, {.after = {"M4RDreamCG"}}, WriteTheTalisman);
    // The end's film comes first, and then its buttons.
    route.End(kFinale, {.after = {"M4GameOver"}}, [](Walker& w) {
        w.WaitUntil([] { return static_cast<bool>(Player::FindReachable("BackToTitle")); }, "the end's buttons", 90s);
        w.Tap("BackToTitle");
    });
}

} // namespace lk::stretches
