/*
 * Runs the tests with a listener that calls CheckExpectedErrors after each one, having called
 * WatchErrors before the first.
 */
#include "support/Errors.h"

#include <gtest/gtest.h>

namespace {

class ErrorChecker : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { lk::CheckExpectedErrors(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the listener, hence the release.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<ErrorChecker>().release());
    lk::WatchErrors();
    return RUN_ALL_TESTS();
}
