// The locks of chapter 3.

#include "bot/solvers/LateSolvers.h"

#include "bot/solvers/BoardSolvers.h"
#include "bot/solvers/Search.h"
#include "bot/solvers/Solvers.h"
#include "bot/walk/Walker.h"
#include "chapters/late/flat303/M3303PRBoxLock.h"
#include "chapters/late/flat303/M3303PRMedicalLock.h"
#include "chapters/late/ladies/M3LRComicsLock.h"
#include "chapters/late/ladies/M3LRLadiesLock.h"
#include "chapters/late/passage/M3P3_1HanrotaLock.h"
#include "chapters/late/passage/M3P3_1SausageLock.h"
#include "chapters/late/preparationroom/M3PRBoxRotateLock.h"
#include "chapters/late/preparationroom/M3PRDrawItem.h"
#include "chapters/late/preparationroom/M3PRDrawShadow.h"
#include "chapters/late/preparationroom/M3PRDrawShadowItem.h"
#include "chapters/late/preparationroom/M3PRJigsawItem.h"
#include "chapters/late/preparationroom/M3PRJigsawShadow.h"
#include "chapters/late/storageroom/M3SRGlowwormLock.h"
#include "chapters/late/storageroom/M3SRLightLock.h"
#include "chapters/late/viewingroom/M3VRWallCabinetLock.h"
#include "chapters/late/viewingroom/M3VRWallCabinetLock2.h"
#include "chapters/late/washroom/M3_BLockholeLock.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/OperationItem.h"

#include <cmath>

namespace lk {
namespace {

void SolveHerbBox(Player& player, const M3303PRBoxLock& lock)
{
    CycleEachTrigger(player, lock);
}

// The rack in the terms of the search.
struct Rack {
    SausageRing ring;

    Outcome TryMove(int hook)
    {
        const SausageRing::Outcome outcome = ring.TryMove(hook);
        const bool hung = outcome == SausageRing::Outcome::Hung || outcome == SausageRing::Outcome::Solved;
        return hung ? Outcome::Moved : Outcome::Refused;
    }
};

void SolveSausages(Player& player, const M3P3_1SausageLock& lock)
{
    const auto keyOf = [](const Rack& rack) { return KeyOf(rack.ring.counts); };
    const auto isUnsolved = [](const Rack& rack) { return !rack.ring.IsSolved(); };
    const auto way = [&] { return FindMoves(Rack{lock.Board()}, EveryTrigger(lock.m_Key.size()), keyOf, isUnsolved); };
    std::vector<int> hooks;
    try {
        hooks = way();
    } catch (const Stuck&) {
        // Pulls cannot be taken back, and some lead where the answer is out of reach: start again.
        player.Tap("Window_Main/Reset");
        WaitUntilStill(player, lock);
        hooks = way();
    }
    for (const int hook : hooks)
        TapTrigger(player, lock, hook);
}

void SolveComic(Player& player, const M3LRComicsLock& lock)
{
    // The strip in the pop shows the order; each panel is let come to rest before the next.
    for (const int panel : LockBase::Key(lock.m_Key))
        TapTrigger(player, lock, panel);
}

void SolveDiscBox(Player& player, const M3PRBoxRotateLock& lock)
{
    const auto keyOf = [](const RingBoard& board) { return KeyOf(board.colours); };
    const auto isUnsolved = [&](const RingBoard& board) { return board.colours != lock.m_Key; };
    for (const int ring : FindMoves(lock.Board(), EveryTrigger(RingBoard::kRings), keyOf, isUnsolved))
        TapTrigger(player, lock, ring);
}

void SolveRings(Player& player, const M3P3_1HanrotaLock& lock)
{
    if (const std::optional<int> lifted = lock.Lifted())
        TapTrigger(player, lock, *lifted);
    const auto isUnsolved = [](const TowerBoard& board) {
        return std::ssize(board.stacks[2]) != M3P3_1HanrotaLock::kLevels;
    };
    for (const auto [from, to] : FindLifts(lock.Board(), isUnsolved)) {
        TapTrigger(player, lock, from);
        TapTrigger(player, lock, to);
    }
}

void SolveKeyhole(Player& player, const M3_BLockholeLock& lock)
{
    constexpr int kMostStrikes = 60;
    const auto isAboutToStrike = [&] {
        if (!lock.IsSpinning() || lock.IsMoving())
            return false;
        // Well inside a sector with a pin, so that the face cannot leave it before the tap lands.
        const float sector = M3_BLockholeLock::kSector;
        const float within =
            std::fmod(std::fmod(lock.GetNode().Find("Face")->LocalAngles().z, sector) + sector, sector);
        const bool early = lock.IsClockwise() ? within > 30 : within < 15;
        return early && lock.HoldsLoosePin(lock.SectorUnderNeedle());
    };
    for (int strikes = 0; strikes < kMostStrikes && !lock.IsSolved(); ++strikes) {
        player.WaitUntil(isAboutToStrike, "a pin under the needle", 20s);
        player.Tap(lock.m_Triggers.at(0));
        WaitUntilStill(player, lock);
    }
}

void SolveFlipCards(Player& player, const M3LRLadiesLock& lock)
{
    // Each card's answer is the answer of its column, in either row.
    const int row = static_cast<int>(lock.m_Key.size());
    for (int card = 0; card < 2 * row; ++card) {
        for (int taps = 0; taps < 16 && lock.ValueOf(card) != lock.m_Key[card % row]; ++taps)
            TapTrigger(player, lock, card);
    }
}

void SolveProjector(Player& player, const M3SRLightLock& lock)
{
    // A swinging knob may need a trip to its end and back.
    for (int knob = 0; knob < std::ssize(lock.m_Key); ++knob) {
        for (int taps = 0; taps < 2 * lock.StepsOf(knob) && lock.m_MyKey.at(knob) != lock.m_Key[knob]; ++taps)
            TapTrigger(player, lock, knob);
    }
}

// Covers every open crack but one and blows: the firefly comes up from the last one with nowhere else to land.
void SolveFireflies(Player& player, const M3SRGlowwormLock& lock)
{
    // After a third blow she says so before the board starts again.
    player.WaitUntil(
        [&] {
            if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                player.Tap(onwards);
            return !lock.IsBlowing();
        },
        "the firefly to land");
    // A blow that was already on its way may have left it nowhere to land.
    if (lock.IsSolved())
        return;
    const std::vector<int> open = lock.OpenSpots();
    for (std::size_t i = 1; i < open.size(); ++i)
        TapTrigger(player, lock, open[i]);
    player.Tap("Blow");
}

// Rubs the brush to and fro over the area until it is painted in.
void Paint(Player& player, const M3PRDrawItem& area)
{
    const Rect bounds = PointerTargets::ScreenBounds(&area.GetNode());
    for (int strokes = 0; strokes < 3 && !area.IsComplete(); ++strokes) {
        player.Press(bounds.Centre());
        for (float y = bounds.min.y; y < bounds.max.y + 12; y += 12) {
            player.MoveTo({bounds.min.x, y});
            player.MoveTo({bounds.max.x, y});
        }
        player.Release();
        player.WaitUntil([&] { return !area.IsCompleting(); }, "the area to be painted");
    }
}

// Takes each area's own colour from the dish and paints it, part after part.
void SolveColouring(Player& player, const M3PRDrawShadow& lock)
{
    for (int parts = 0; parts < 2 * std::ssize(lock.Parts()) && !lock.IsSolved(); ++parts) {
        const int active = lock.ActivePart();
        if (active < 0 || active >= std::ssize(lock.Parts()))
            break;
        player.Wait(0.5s);
        for (const Ref<M3PRDrawItem>& area : lock.Parts()[active]->Areas()) {
            if (area->IsComplete())
                continue;
            if (lock.ChosenColour() != area->RightColour()) {
                TapTrigger(player, lock, area->RightColour());
                player.Wait(0.6s);
            }
            Paint(player, *area);
        }
        player.WaitUntil([&] { return lock.ActivePart() != active || lock.IsSolved(); }, "the next part");
    }
}

void SolvePuppetJigsaw(Player& player, const M3PRJigsawShadow& lock)
{
    for (const Ref<M3PRJigsawItem>& piece : lock.Parts()) {
        if (!piece->IsPlaced())
            DragBy(player, piece, piece->Place() - piece->GetNode().AnchoredPosition());
    }
}

void SolveCabinet(Player& player, const M3303PRMedicalLock& lock)
{
    for (int medicine = 0; medicine < std::ssize(lock.Prescriptions()) && !lock.IsSolved(); ++medicine) {
        const std::vector<int>& drawers = lock.Prescriptions()[medicine].Array;
        for (int drawer = 0; drawer < std::ssize(drawers) && !lock.IsHandedOut(medicine); ++drawer) {
            if (lock.m_MyKey.at(drawer) != drawers[drawer])
                TapTrigger(player, lock, drawer);
        }
        player.WaitUntil([&] { return lock.IsHandedOut(medicine) || lock.IsSolved(); }, "the medicine");
        // A medicine is shown as it goes into the bag.
        player.Wait(1s);
        if (Player::FindReachable("Window_Main/PutAway"))
            player.Tap("Window_Main/PutAway");
    }
}

// The tokens still to come, each into the first empty slot, with its item in hand.
void SetInTokens(Player& player, const M3VRWallCabinetLock2& lock)
{
    while (const Ref<OperationItem> item = lock.NextInsertion()) {
        const auto empty = std::ranges::find(lock.m_MyKey, M3VRWallCabinetLock2::kEmpty);
        if (empty == lock.m_MyKey.end())
            throw Stuck("No slot is left for a token");
        Walker(player).Select(item->mCItem.m_SelectItem.m_ItemName);
        TapTrigger(player, lock, static_cast<int>(empty - lock.m_MyKey.begin()));
        player.WaitUntil([&] { return item->IsComplete(); }, "the token to be set in");
    }
}

void SolveTokenCabinet(Player& player, const M3VRWallCabinetLock2& lock)
{
    SetInTokens(player, lock);
    const auto keyOf = [](const TileBoard& board) { return KeyOf(board.cells); };
    const auto isUnsolved = [&](const TileBoard& board) { return board.cells != lock.m_Key; };
    for (const int slot : FindMoves(lock.Board(), EveryTrigger(lock.m_Key.size()), keyOf, isUnsolved))
        TapTrigger(player, lock, slot);
}

void SetInPhotos(Player& player, const M3VRWallCabinetLock& lock)
{
    while (const Ref<OperationItem> item = lock.NextPlacement()) {
        const auto empty = std::ranges::find(lock.m_MyKey, M3VRWallCabinetLock::kEmpty);
        if (empty == lock.m_MyKey.end())
            throw Stuck("No frame is left for a photo");
        Walker(player).Select(item->mCItem.m_SelectItem.m_ItemName);
        TapTrigger(player, lock, static_cast<int>(empty - lock.m_MyKey.begin()));
        player.WaitUntil([&] { return item->IsComplete(); }, "the photo to be set in");
    }
}

void SolvePhotoShelf(Player& player, const M3VRWallCabinetLock& lock)
{
    SetInPhotos(player, lock);
    SwapIntoOrder(player, lock, lock.m_MyKey, lock.chooseIndex, lock.m_Key);
}

} // namespace

void AddLateSolvers(Solvers& solvers)
{
    solvers.Add(SolveHerbBox);
    solvers.Add(SolveSausages);
    solvers.Add(SolveComic);
    solvers.Add(SolveDiscBox);
    solvers.Add(SolveRings);
    solvers.Add(SolveKeyhole);
    solvers.Add(SolveFlipCards);
    solvers.Add(SolveProjector);
    solvers.Add(SolveFireflies);
    solvers.Add(SolveColouring);
    solvers.Add(SolvePuppetJigsaw);
    solvers.Add(SolveCabinet);
    solvers.Add(SolveTokenCabinet);
    solvers.Add(SolvePhotoShelf);
    // Both offer Skip only once what they take is in.
    solvers.AddPreparation(SetInTokens);
    solvers.AddPreparation(SetInPhotos);
}

} // namespace lk
