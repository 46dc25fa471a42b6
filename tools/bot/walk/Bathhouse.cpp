#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"
#include "chapters/early/flat404/M1404DBSideDishLock.h"
#include "data/records/ChapterUserData.h"
#include "data/records/GameDataMgr.h"

namespace lk::stretches {
namespace {

constexpr const char* kFourthFloor = "M2Passage4A";
constexpr const char* kFarEnd = "M2Passage4B";
constexpr const char* kBathhouse = "M2Bathhouse";

bool IsSupperOver()
{
    return Walker::IsDone("M1404DBSideDishLockOver");
}

} // namespace

// Back at the shop once the bracelet is whole, the table is laid for that supper; five turns at the dishes end it, and
// Su Li stands on the fourth floor with the bowl for 404.
void Supper(Route& route)
{
    route.Add({"M1404DBSideDishLockOver"}, "M2LollipopShopInside", {.after = {"UseAllItemBracelet"}}, [](Walker& w) {
        int turn = 0;
        w.WaitUntil(
            [&] {
                if (Walker::IsDone("M1404DBSideDishLockOver"))
                    return true;
                const std::vector<Ref<Node>> found = Player::FindAll("M1404DBSideDishLock");
                const Ref<M1404DBSideDishLock> supper =
                    found.empty() ? Ref<M1404DBSideDishLock>{} : found.front()->GetComponent<M1404DBSideDishLock>();
                const Ref<Node> dish = Player::FindReachable(fmt::format("M1404DBSideDishLock/Dish{}", turn % 4));
                // The table, laid, opens the game again after a look round has put it away.
                if (const Ref<Node> table = Player::FindReachable("Canteen/Table");
                    !supper && table && Walker::IsCalm())
                    w.player.Tap(table);
                if (supper)
                    Walker::SaysByChance(supper->Banter());
                if (supper && !supper->IsTurnRunning() && dish && Walker::IsCalm()) {
                    w.Look("supper");
                    w.player.Tap(dish);
                    ++turn;
                }
                return false;
            },
            "the end of the supper", 180s);
        w.Settle();
    });
}

// Up the courtyard's stairs: the bowl of rice that opens the door of 404, Granny He's abacus, and 403's freezer.
void FourthFloorThen(Route& route)
{
    route.Exit(kFourthFloor, "M2Dooryard", "Stairs");
    route.Exit(kFourthFloor, kFarEnd, "FireDoor");

    // Coming up after the supper is all it takes: her mother hands her the bowl.
    route.Add({"GetM2_Item28"}, kFourthFloor, {.after = {"UseM2_Item12"}, .when = IsSupperOver},
              [](Walker& w) { w.Settle(); });
    // The supper ends on the fourth floor even before the stair door is open; once she has gone down, only its key
    // brings her back up.
    route.Add({"UseM2_Item28"}, kFourthFloor, {.after = {"GetM2_Item28", "UseM2_Item12"}},
              [](Walker& w) { w.Use("M2_Item28", "Doorstep"); });
    // The door panel's little heads show the beads; the panel can be looked at with the bowl there or not.
    route.Add({"M2P4AZhusuanLock"}, kFourthFloor, {.after = {"UseM2_Item12"}}, [](Walker& w) {
        w.Tap("Door404");
        w.Look("heads");
        w.ClosePop();
        w.Tap("Abacus");
        w.Solve("M2P4AZhusuanLock");
    });
    route.Add({"M2P4ADoorLock"}, kFourthFloor, {.after = {"UseM2_Item28", "GetM2_Item2"}}, [](Walker& w) {
        w.TapItem("M2_Item2");
        w.Look("slip");
        w.ClosePop();
        w.Tap("Door404");
        w.Solve("M2P4ADoorLock");
    });
    // The lolly is wanted only at the pool.
    route.Add({"M2P4AFreezerLid"}, kFourthFloor, {.after = {"UseM2_Item12"}}, [](Walker& w) {
        w.Tap("Freezer");
        w.Tap("Lid");
        w.Settle();
        w.ClosePop();
    });
    route.Add({"M2P4AKlotskiLock"}, kFourthFloor, {.after = {"M2P4AFreezerLid"}}, [](Walker& w) {
        w.Tap("Freezer");
        w.Tap("Tray");
        w.Solve("M2P4AKlotskiLock");
    });
}

// Through the fire door, which Granny He's abacus opens: the window in the rain, the umbrella's dots and the jewel
// case.
void FarEnd(Route& route)
{
    route.Exit(kFarEnd, kFourthFloor, "Back");

    // Beyond the fire door that the abacus opens, the umbrella is opened at the window in the rain and shows its dots.
    route.Add({"OpenUmbrella1"}, kFarEnd, {.after = {"M2P4ADoorLock", "M2P4AZhusuanLock"}}, [](Walker& w) {
        w.Tap("Window");
        w.TapItem("M2_Item18");
        if (Player::FindReachable("Furled"))
            w.Tap("Furled");
        w.Look("dots");
        w.ClosePop();
    });
    route.Add({"M2P4BJewelCase"}, kFarEnd, {.after = {"OpenUmbrella1", "M2P4AZhusuanLock"}}, [](Walker& w) {
        w.Tap("JewelBox");
        w.Solve("M2P4BJewelCase");
    });
    // The marks on the door frame of 404 show the dolls' heights once the far end has been seen.
    route.Add({"SeenHeightMarks"}, kFourthFloor, {.after = {"OpenUmbrella1"}}, [](Walker& w) {
        w.Tap("Marks");
        w.Look("marks");
        w.ClosePop();
    });
    route.Add({"HumanHeadMoveLock"}, kFarEnd, {.after = {"SeenHeightMarks"}}, [](Walker& w) {
        w.Tap("Dolls");
        w.Solve("HumanHeadMoveLock");
    });
    route.Add({"ReadXiaomanNotebook"}, kFarEnd, {.after = {"HumanHeadMoveLock"}}, [](Walker& w) {
        w.Tap("Notebook");
        w.Look("pages");
        w.ClosePop();
    });
}

// Across the street, with the bath token from the coin box: the turtle, the tiled wall, and locker eleven, which the
// key from the jewel case opens on the magnet box.
void Bathhouse(Route& route)
{
    route.Exit(kBathhouse, "M2LollipopShop", "Street");

    route.Add({"UseM2_Item11"}, "M2LollipopShop", {.after = {"M2SICopperCashBoxLock"}},
              [](Walker& w) { w.Use("M2_Item11", "Bathhouse"); });
    route.Add({"M2BTurtleLock"}, kBathhouse, {.after = {"UseM2_Item11"}}, [](Walker& w) {
        w.Tap("Turtle");
        w.Solve("M2BTurtleLock");
    });
    route.Add({"M2BTileLock"}, kBathhouse, {.after = {"UseM2_Item11"}}, [](Walker& w) {
        w.Tap("Mural");
        w.Solve("M2BTileLock");
    });
    route.Add({"M2BGiveLolly"}, kBathhouse, {.after = {"UseM2_Item11", "M2P4AKlotskiLock"}},
              [](Walker& w) { w.Use("M2_Item19", "Girl"); });
    route.Add({"UseM2_Item20"}, kBathhouse, {.after = {"UseM2_Item11", "M2P4BJewelCase"}},
              [](Walker& w) { w.Use("M2_Item20", "Locker11"); });
    route.Add({"M2BMagnetBoxLock"}, kBathhouse, {.after = {"UseM2_Item20"}}, [](Walker& w) {
        w.Tap("MagnetTin");
        w.Solve("M2BMagnetBoxLock");
    });
    // The girl given her lolly lets Su Li wash up beside her, and asks back what Su Li has found out.
    route.Add({"M2BPoolLock"}, kBathhouse, {.after = {"M2BGiveLolly", "M2BMagnetBoxLock", "ReadXiaomanNotebook"}},
              [](Walker& w) {
                  w.Tap("AtThePool");
                  w.Solve("M2BPoolLock");
              });
}

// Once the mist has cleared, the fourth floor plays the end of the chapter by itself: 404 laid for three, Qiao Lin's
// video with its chats, and the passage of today.
void TheEnd(Route& route)
{
    // Arriving is the whole of it, so the goal is to go up from the courtyard: the walk never stands in the passage of
    // a chapter that has handed over.
    route.End("M2Dooryard", {.after = {"M3DisappearEvilWall"}, .passing = {"C2_064"}}, [](Walker& w) {
        // The chapter's own record, which the hand-over marks as ended before the next chapter's is loaded.
        const std::shared_ptr<ChapterUserData> chapter = GameDataMgr::_ChapterData;
        w.Tap("StairDoor");
        w.WaitUntil([chapter] { return chapter->IsEnd() || Player::FindReachable("Window_Preview/Home"); },
                    "the hand-over to chapter 3", 240s);
    });
}

} // namespace lk::stretches
