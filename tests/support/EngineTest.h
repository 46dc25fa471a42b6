#pragma once

#include "bot/Player.h"
#include "bot/TempFolder.h"
#include "support/Errors.h"

#include <gtest/gtest.h>

namespace lk {

// An empty scene on the virtual clock, with every class registered and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    TempFolder dataFolder;
    Player player;
};

} // namespace lk
