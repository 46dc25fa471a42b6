#pragma once

#include "app/Options.h"

#include <memory>

namespace lk {

class FileLock;

// One run of the game, without the window: whoever makes it steps the frames. A process makes at most one.
class Game {
public:
    // Loads the first scene. Throws, with a message meant for the player, when something is missing.
    explicit Game(const Options& options);
    // Every way out leads here, and writes what is still unsaved.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    // Kept from before the first file is touched until after the last is written.
    std::unique_ptr<FileLock> m_DataFolderLock;
};

} // namespace lk
