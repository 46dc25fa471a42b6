/*
 * Turns error lines in the log into test failures, using one list of expected texts guarded by a
 * mutex. WatchErrors hooks Hear to the log, ExpectError and AllowError fill the list, and
 * CheckExpectedErrors reports the texts that were never heard and empties it.
 */
#include "support/Errors.h"

#include "engine/base/Logging.h"

#include <gtest/gtest.h>

namespace lk {

namespace {

struct Expectation {
    std::string text;
    bool met = false;
};

std::mutex mutex;
std::vector<Expectation> expectations;

void Hear(LogLevel level, std::string_view line)
{
    if (level != LogLevel::Error)
        return;
    std::scoped_lock lock(mutex);
    bool expected = false;
    // Goes through the whole list, as one line may meet several expectations.
    for (Expectation& expectation : expectations) {
        if (line.find(expectation.text) != std::string_view::npos)
            expected = expectation.met = true;
    }
    if (!expected)
        ADD_FAILURE() << "Unexpected error line: " << line;
}

} // namespace

void ExpectError(std::string text)
{
    std::scoped_lock lock(mutex);
    expectations.push_back({std::move(text)});
}

void AllowError(std::string text)
{
    std::scoped_lock lock(mutex);
    // Counts as met from the start, so its absence is no failure.
    expectations.push_back({std::move(text), true});
}

void CheckExpectedErrors()
{
    std::scoped_lock lock(mutex);
    for (const Expectation& expectation : std::exchange(expectations, {}))
        EXPECT_TRUE(expectation.met) << "No error line said: " << expectation.text;
}

void WatchErrors()
{
    static const LogListener listener(Hear);
}

} // namespace lk
