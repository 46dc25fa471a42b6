#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {
namespace {

constexpr const char* kStreet = "M2LollipopShop";
constexpr const char* kBackRoom = "M2LollipopShopInside";
constexpr const char* kCourtyard = "M2Dooryard";

// Opens a close-up to read what it shows, and puts it away.
void LookAt(Walker& w, std::string_view spot, std::string_view detail)
{
    w.Tap(spot);
    w.Look(detail);
    w.ClosePop();
}

} // namespace

void Street(Route& route)
{
    route.Exit(kStreet, kBackRoom, "ShopDoor");
    route.Exit(kStreet, kCourtyard, "Fog");
    route.Exit(kStreet, "M2Bathhouse", "Bathhouse");

    route.Add({"M2LSChessLock"}, kStreet, [](Walker& w) {
        w.Tap("ChessTable");
        w.Solve("M2LSChessLock");
    });
    // The painter's wheel: a coin spins it, and the pointer, tapped, names its sign.
    route.Add({"M2SIUseCoin"}, kStreet, {.after = {"M2LSChessLock"}}, [](Walker& w) {
        w.Tap("Wheel");
        w.Use("M2_Item1", "Right/Slot");
        w.player.Wait(6s);
        w.Tap("Right/Dial/Pointer");
        w.ClosePop();
    });
    route.Add({"M2LSOthelloLock"}, kStreet, [](Walker& w) {
        w.Tap("StepBoard");
        w.Solve("M2LSOthelloLock");
    });
    route.Add({"UseM2_Item3"}, kStreet, {.after = {"M2LSOthelloLock"}},
              [](Walker& w) { w.Use("M2_Item3", "ShopDoor"); });
}

void BackOfTheShop(Route& route)
{
    route.Exit(kBackRoom, kStreet, "Street");

    // The sugar is in Qiao Lin's tin, shut with her surname, which her exercise book bears.
    route.Add({"M2SISweetTinLock"}, kBackRoom, {.after = {"UseM2_Item3"}}, [](Walker& w) {
        LookAt(w, "Books", "names");
        w.Tap("SweetTin");
        w.Solve("M2SISweetTinLock");
    });
    route.Add({"GetM2_Item6"}, kBackRoom, {.after = {"M2SISweetTinLock"}}, [](Walker& w) { w.Tap("Sugar"); });
    route.Add({"M2SILotusLock"}, kBackRoom, {.after = {"UseM2_Item3"}}, [](Walker& w) {
        LookAt(w, "Lid", "lid");
        w.Tap("LacquerBox");
        w.Solve("M2SILotusLock");
    });
    route.Add({"M2SIHuaRongLock"}, kBackRoom, {.after = {"UseM2_Item3"}}, [](Walker& w) {
        w.Tap("HuaRong");
        w.Solve("M2SIHuaRongLock");
    });
    // Back in the street, the maltose and the sugar go into the sugar man's pot, and he blows his figures.
    route.Add({"M2LSPutMaltose"}, kStreet, {.after = {"M2SILotusLock"}}, [](Walker& w) {
        w.Tap("Stove");
        w.Use("M2_Item5", "Pot");
        w.ClosePop();
    });
    route.Add({"M2LSPutSugar"}, kStreet, {.after = {"GetM2_Item6"}}, [](Walker& w) {
        w.Tap("Stove");
        w.Use("M2_Item6", "Pot");
        w.ClosePop();
    });
    route.Add({"M2LSSugarFiguresLock"}, kStreet, {.after = {"M2LSPutMaltose", "M2LSPutSugar"}}, [](Walker& w) {
        w.Tap("Stove");
        w.Solve("M2LSSugarFiguresLock");
    });
    // Qiao Lin's drawing gives the photos their order.
    route.Add({"M2SIDoughFigurineLock"}, kStreet, {.after = {"M2SIHuaRongLock"}}, [](Walker& w) {
        w.TapItem("M2_Item34");
        w.Look("drawing");
        w.ClosePop();
        w.Tap("DoughPole");
        w.Solve("M2SIDoughFigurineLock");
    });
    // Auntie Qiao's strip goes up over the shrine in the words of last year's, on the cupboard door.
    route.Add({"M2SICoupletLock"}, kBackRoom, {.after = {"UseM2_Item3"}}, [](Walker& w) {
        LookAt(w, "OldStrip", "last year's strip");
        w.Tap("Shrine");
        w.Solve("M2SICoupletLock");
    });
    // No incense is lit under a bare shrine.
    route.Add({"M2SIPutIncense"}, kBackRoom, {.after = {"M2SIDoughFigurineLock", "M2SICoupletLock"}}, [](Walker& w) {
        w.Tap("Burner");
        w.Use("M2_Item10", "Incense");
        w.ClosePop();
    });
    route.Add({"M2SIJossRotate"}, kBackRoom, {.after = {"M2SIPutIncense"}}, [](Walker& w) {
        LookAt(w, "Cloth", "paw prints");
        w.Tap("Burner");
        w.Solve("M2SIJossRotate");
    });
    route.Add({"M2SICopperCashBoxLock"}, kBackRoom, {.after = {"UseM2_Item3"}}, [](Walker& w) {
        LookAt(w, "Rubbing", "rubbing");
        w.Tap("CoinBox");
        w.Solve("M2SICopperCashBoxLock");
    });
    route.Add({"M2SIZodiacLock"}, kBackRoom, {.after = {"M2SIUseCoin", "UseM2_Item3"}}, [](Walker& w) {
        LookAt(w, "Calendar", "triangles");
        w.Tap("MoneyBox");
        w.Solve("M2SIZodiacLock");
    });
    // Taking the slip shakes the street.
    route.Add({"GetM2_Item2", "C2_003"}, kBackRoom, {.after = {"M2SIZodiacLock"}}, [](Walker& w) { w.Tap("Slip"); });
}

void Courtyard(Route& route)
{
    route.Exit(kCourtyard, kStreet, "Street");
    route.Exit(kCourtyard, "M2Passage4A", "StairDoor");

    // The chalk beside the fuse box shows the lever's way; the windows light once it has gone it.
    route.Add({"M2DYFuseLock"}, kCourtyard, {.after = {"GetM2_Item2"}}, [](Walker& w) {
        w.Tap("FuseBox");
        w.Solve("M2DYFuseLock");
    });
    route.Add({"M2DYBaguaLock"}, kCourtyard, {.after = {"GetM2_Item2"}}, [](Walker& w) {
        w.Look("paper");
        w.Tap("Bagua");
        w.Solve("M2DYBaguaLock");
    });
    route.Add({"M2DYWindowsLock"}, kCourtyard, {.after = {"M2DYFuseLock"}}, [](Walker& w) {
        w.Tap("Windows");
        w.Solve("M2DYWindowsLock");
    });
    route.Add({"M2_Item13"}, kCourtyard, {.after = {"M2DYWindowsLock"}}, [](Walker& w) {
        w.TapItem("M2_Item13");
        w.Solve("M2_Item13");
    });
    route.Add({"M2DYSealsLock"}, kCourtyard, {.after = {"GetM2_Item2"}}, [](Walker& w) {
        w.Look("sheet");
        w.Tap("SealBox");
        w.Solve("M2DYSealsLock");
    });
    route.Add({"M2SITableLock"}, kCourtyard, {.after = {"M2DYSealsLock"}}, [](Walker& w) {
        w.Tap("Vases/LeftHalf");
        w.Solve("M2SITableLock");
    });
    // The carving on the tree's bed, whole again, lets its loose brick out, and the girls' bead tin is behind it.
    route.Add({"M2DYBricksLock"}, kCourtyard, {.after = {"GetM2_Item2"}}, [](Walker& w) {
        w.Tap("Bed");
        w.Solve("M2DYBricksLock");
    });
    route.Add({"M2DYRingsLock"}, kCourtyard, {.after = {"M2DYBricksLock"}}, [](Walker& w) {
        w.Tap("BeadTin");
        w.Solve("M2DYRingsLock");
    });
    route.Add({"UseAllItemBracelet"}, kCourtyard,
              {.after = {"M2LSSugarFiguresLock", "M2SIJossRotate", "M2_Item13", "M2DYRingsLock"}}, [](Walker& w) {
                  w.Tap("Swing");
                  // A bead threaded before the game ended stays on the string; one that a kill caught between its
                  // niche's save and the bag's is on the string and in the bag both, and its niche takes no other.
                  for (const char* bead : {"M2_Item7", "M2_Item8", "M2_Item9"}) {
                      const std::string niche = fmt::format("UseAllItemBracelet/Niche{}/Offering", bead[7] - '7');
                      if (Walker::Holds(bead) && Player::FindReachable(niche))
                          w.Use(bead, niche);
                  }
                  w.Settle();
              });
    route.Add({"UseM2_Item12"}, kCourtyard, {.after = {"M2SITableLock", "M2DYBaguaLock"}},
              [](Walker& w) { w.Use("M2_Item12", "StairDoor"); });
}

// The paper lantern, lit at the shop's burner once the walls have opened their eyes, clears the mist.
void Lantern(Route& route)
{
    route.Add({"M3DisappearEvilWall"}, kBackRoom,
              {.when = [] { return Walker::Holds("M2_Item22") && Walker::IsDone("M2BPoolLock"); }}, [](Walker& w) {
                  w.Select("M2_Item22");
                  w.Tap("Burner");
                  w.ClosePop();
              });
}

} // namespace lk::stretches
