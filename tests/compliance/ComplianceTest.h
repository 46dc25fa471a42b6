#pragma once

#include "engine/scene/Frame.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>

namespace lk {

// A player on a channel that asks for verification. Behind the flow lies the game's opening notice.
class ComplianceTest : public OnlineTest {
protected:
    // Until then the notice would take no tap anyway.
    static constexpr Seconds kFadeIn = 4s;

    static bool IsShown(std::string_view node) { return !Player::FindAll(node).empty(); }

    static void ExpectFree(Player& player)
    {
        player.WaitUntil([] { return bool(Player::FindReachable("Notice/Confirm")); }, "the game to take input");
        EXPECT_FALSE(IsShown("AuthenticationRoot"));
        EXPECT_FALSE(IsShown("LoadingDialog"));
    }

    // The way is barred, and that button of a popup can be pressed.
    static void ExpectHeldAt(Player& player, std::string_view button)
    {
        player.SpotOn(player.Find(button));
        player.Find("Notice/Confirm");
        player.Wait(kFadeIn);
        EXPECT_FALSE(Player::FindReachable("Notice/Confirm"));
        EXPECT_FALSE(IsShown("LoadingDialog"));
    }

    static void Resume(Player& player)
    {
        Frame::SetPaused(true);
        Frame::SetPaused(false);
        player.Step();
    }
};

} // namespace lk
