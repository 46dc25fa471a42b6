#pragma once

#include "core/Tools.h"
#include "data/records/GameDataMgr.h"
#include "support/RoomTest.h"

#include <algorithm>

namespace lk {

// The test chapter's attic, which has things to say and hints to sell.
class StoryTest : public RoomTest {
protected:
    void InAttic(const std::function<void(Player&)>& script) { PlayIn("M9Attic", script); }

    // Call it from `beforeRoom`.
    static void UseGold(int balance)
    {
        Tools::SetChannelID(ChannelID::GooglePlay);
        GameDataMgr::_SettingUserData->Gold = balance;
    }

    static int Gold() { return GameDataMgr::_SettingUserData->Gold; }

    static bool Shows(std::string_view text)
    {
        return std::ranges::any_of(Player::Texts(), [text](const std::string& shown) { return shown == text; });
    }

    static void WaitFor(Player& player, std::string_view text)
    {
        player.WaitUntil([text] { return Shows(text); }, fmt::format("the text '{}'", text));
    }
};

} // namespace lk
