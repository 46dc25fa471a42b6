#pragma once

namespace lk {

// A room script that may have paused while the player went to the store, and goes on when the store closes.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void GamePlay() = 0;
};

} // namespace lk
