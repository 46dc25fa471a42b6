#pragma once

#include "bot/walk/Walker.h"

namespace lk {

// Notices when the game has stopped taking input for good.
class Watchdog {
public:
    explicit Watchdog(Player& player);

    // Call between inputs. Touches have effects of their own, so when input has been blocked for long it keeps the
    // player's hands off until it is free again, and throws Stuck after 30 s in which nothing was playing.
    void Check();

private:
    Player& m_Player;
    Clock::Elapsed m_LastFree;
};

} // namespace lk
