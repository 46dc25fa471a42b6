// What every lock owes the player, whatever its family: what it needs comes first for taps and drags alike, a board
// that the scene keeps is there again after a quit, and no block on the touches outlives what took it.

#include "bot/solvers/BoardSolvers.h"
#include "bot/walk/Walker.h"
#include "core/Lifecycle.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/dragging/LockJigsawBase.h"
#include "puzzle/locks/typing/PasswordTextLock.h"
#include "scene/GameRoot.h"
#include "scene/TouchBlock.h"
#include "support/LockTest.h"

#include <fstream>
#include <unistd.h>

namespace lk {
namespace {

using LockRoadTest = RoomTest;
using testing::Contains;
using testing::ElementsAre;

TEST_F(LockRoadTest, WhatALockNeedsComesFirstForTapsDragsAndLetterButtonsAlike)
{
    PlayIn("M9Road", [](Player& player) {
        Walker walker(player);
        // Tries a tap, a drag and a letter button, and reports in that order which of them had an
        // effect. It runs once before the condition is met and once after, so the second round
        // proves that the same gestures do work.
        const auto tryAll = [&] {
            const Ref<LockBase> lamps = OpenLock(player, "WaitingLamps");
            player.Tap(&lamps->m_Triggers.at(1)->GetNode());
            const bool lampsMoved = lamps->m_MyKey != LockBase::Key{0, 0, 0, 0};
            // Clears the screen so that the next lock can be opened, and so that the second round
            // opens each one anew.
            walker.PutEverythingAway();

            const auto plate = OpenLock(player, "WaitingPlate").As<LockJigsawBase>();
            const Ref<Node> piece = &plate->m_Parts.at(0)->GetNode();
            const Vec2 start = piece->AnchoredPosition();
            DragBy(player, piece, {60, 60});
            const bool pieceMoved = piece->AnchoredPosition() != start;
            walker.PutEverythingAway();

            const auto ring = OpenLock(player, "WaitingRing").As<PasswordTextLock>();
            player.Tap("Key4");
            const bool ringTyped = !ring->m_CorrectKeys.empty();
            walker.PutEverythingAway();
            return std::vector<bool>{lampsMoved, pieceMoved, ringTyped};
        };

        EXPECT_THAT(tryAll(), ElementsAre(false, false, false));
        // Refusing is not enough; the player must also be told.
        EXPECT_THAT(Player::Texts(), Contains("Not yet."));
        GameDataMgr::SaveDo("Unlocked");
        player.Wait(3s);
        EXPECT_THAT(tryAll(), ElementsAre(true, true, true));
    });
}

// The boards are written down before the quit and compared after it, in another run of the game.
TEST_F(LockRoadTest, ABoardThatTheSceneKeepsIsAsItWasLeftAfterAQuit)
{
    const std::vector<std::string> kept{"KeptColours", "KeptNumbers", "KeptLetters", "KeptLanterns", "KeptDials"};
    // Worked out once, before either run, so both use the same file. The process id keeps test
    // processes running side by side apart.
    const std::string record = testing::TempDir() + "kept-boards-" + std::to_string(getpid());
    // Puts the key and the visible look on one line, so a board whose key came back but whose
    // picture did not is caught too.
    const auto describe = [](Ref<LockBase> lock) {
        std::string line = fmt::format("{}", fmt::join(lock->m_MyKey, ","));
        for (const std::string& part : LookOf(lock))
            line += " | " + part;
        return line;
    };

    PlayIn("M9Road", [&](Player& player) {
        std::ofstream out(record);
        for (const std::string& name : kept) {
            const Ref<LockBase> lock = OpenLock(player, name);
            const LockBase::Key start = lock->m_MyKey;
            player.Tap(&lock->m_Triggers.at(0)->GetNode());
            // Lets the move finish, so that the look written down is the one at rest.
            player.Wait(2s);
            // If the tap changed nothing, the comparison after the quit would pass without proving
            // anything.
            EXPECT_NE(lock->m_MyKey, start) << name;
            out << describe(lock) << '\n';
            Walker(player).PutEverythingAway();
        }
        // Needed because _Exit runs no destructors, and text still in the stream's buffer would be
        // lost.
        out.close();
        FlushOnPause();
        std::_Exit(EXIT_SUCCESS);
    });
    Resume([&](Player& player) {
        std::ifstream in(record);
        // Lines are matched to locks by position, so this must go through the names in the order
        // in which they were written.
        for (const std::string& name : kept) {
            std::string before;
            std::getline(in, before);
            EXPECT_EQ(describe(OpenLock(player, name)), before) << name;
            Walker(player).PutEverythingAway();
        }
    });
}

Routine HoldTouches(TouchBlock::Layer layer)
{
    // Lives in the routine's frame, so it is released when the routine ends or when its frame is
    // destroyed early.
    const TouchBlock block(layer);
    co_await 10s;
}

TEST_F(LockRoadTest, ATouchBlockEndsWithTheRoutineThatHoldsItAndOverlappingOnesWithTheLast)
{
    PlayIn("M9Road", [](Player& player) {
        const RoutineHandle routine = GameRoot::Instance->StartRoutine(HoldTouches(TouchBlock::Layer::Interface));
        player.Wait(1s);
        EXPECT_FALSE(GameBase::CanUITouch());
        routine.Stop();
        // Asked without a wait: stopping the routine about nine seconds before its end must free
        // the touches at once.
        EXPECT_TRUE(GameBase::CanUITouch());

        TouchBlock outer(TouchBlock::Layer::Game);
        {
            // Ends at the closing brace while outer still holds the same layer, so the touches
            // must stay blocked until outer lets go.
            const TouchBlock inner(TouchBlock::Layer::Game);
        }
        EXPECT_FALSE(GameBase::CanTouch());
        outer.Release();
        EXPECT_TRUE(GameBase::CanTouch());
    });
}

} // namespace
} // namespace lk
